/*
 * Builds the reward window and what the coins need for their flight. CoinCollector gets the
 * window, the card, its title, amount and button, while CoinCollectAnimator, on the same layer,
 * gets the coin's look and a blocker for input. The coins' target is a mark without size, placed
 * by the same constant as the lobby's chip counter.
 */
#include "app/scenes/lobby/decor.h"
#include "app/scenes/lobby/lobby.h"
#include "app/scenes/lobby/top_bar.h"
#include "lobby/effects/always_spin.h"
#include "lobby/rewards/coin_collect_animator.h"
#include "lobby/rewards/coin_collector.h"

namespace kelvor::scenes {
namespace {

using namespace theme;
using namespace decor;
using namespace KelvorExtras;

void AddTreasure(Node& card) {
  // The glow carries the rays, chips and sparkles as children, so placing it places them all.
  Node& treasure = AddPicture(card, "glow", "ui/glow", {760, 620}, kGold.WithAlpha(0.55f)).node().At(0, 90);
  AddPicture(treasure, "rays", "ui/rays", {640, 640}, kGold.WithAlpha(0.4f)).node().Add<Utils::AlwaysSpin>();
  Sway(AddPicture(treasure, "chip stack", "ui/chip_stack", {380, 380}).node(), 2,
       [](Node& stack, float swing) { stack.SetScale(1 + 0.03f * swing); });
  AddSparkles(treasure.AddChild("sparkles").Sized(560, 380), 6);
}

void AddCoinFlight(Node& layer) {
  auto& flight = layer.Add<CoinCollectAnimator>();
  flight.inputBlocker = layer.AddChild("coin flight").Stretched().SetActive(false);
  // Lets the object catch pointers over the whole layer while it is active, though it draws
  // nothing.
  flight.inputBlocker->Add<PointerTarget>();
  flight.coinPrefabs = [](Node& coin) { coin.SetName("coin").Sized(130, 130).Add<Image>(Art("ui/chip")); };
  flight.totalCoinToAnimate = 12;
  flight.Radious = 1.3f;
}

}  // namespace

void AddRewardPopup(Node& root) {
  Node& layer = AddLayer(root, "reward layer", SortingLayer::Popup, kRewardOrder);
  const auto [window, area] = AddWindow(layer, "reward");
  Node& card = AddPanel(area, "reward card", {820, 1000}, "REWARD");
  AddTreasure(card);

  auto& collector = layer.Add<CoinCollector>();
  collector.panel = window;
  collector.panel02 = card;
  // Depends on the name "title" that AddPanel gives its heading.
  collector.Caption = card.Find("title")->Require<Text>();
  collector.coinCount = AddLabel(card, "reward amount", "", Sized(kTitle, 124), {680, 150});
  collector.coinCount->shadowColor = kBlack.WithAlpha(0.4f);
  collector.coinCount->node().At(0, -170);
  collector.collectButton = AddButton(card, "collect", "COLLECT", Tone::Gold);
  collector.collectButton->node().Anchored(Anchor::Bottom).At(0, 140);
  AddShine(*collector.collectButton);
  // The counter itself comes and goes with the lobby, so a mark stands in its place.
  collector.chipCoutRT = AddSafeArea(layer)
                             .AddChild("coin target")
                             .Anchored(Anchor::TopRight)
                             .SetAnchoredPosition(kLobbyCounterPlace + kCounterChipOffset)
                             .Sized(0, 0);
  // Called after the window is built, so that the blocker is the layer's last child and lies over
  // the card.
  AddCoinFlight(layer);
}

}  // namespace kelvor::scenes
