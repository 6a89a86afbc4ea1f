/*
 * Builds the result window: a panel with two places, an OK button and a celebration. AddPlace
 * returns the parts of a row, which ScoreCardPanel keeps as card01 and card02; only the first
 * place gets gold and an outline. The component sits on the layer, since the window itself starts
 * inactive.
 */
#include "app/scenes/lobby/decor.h"
#include "app/scenes/lobby/lobby.h"
#include "lobby/effects/always_spin.h"
#include "lobby/score/score_card_panel.h"
#include "platform/ui/effects/particles.h"

namespace kelvor::scenes {
namespace {

using namespace theme;
using namespace decor;
using namespace KelvorExtras;

constexpr Vec2 kRowSize{800, 190};

ScoreCardVisual AddPlace(Node& panel, int place, float y) {
  const bool first = place == 1;
  Node& row = AddRounded(panel, first ? "first place" : "second place", kRowSize,
                         first ? kGold.WithAlpha(0.16f) : kRow, 36)
                  .node()
                  .At(0, y);
  if (first) AddOutline(row, "edge", kRowSize, kGold.WithAlpha(0.7f), 36);
  AddLabel(row, "place", std::to_string(place), kHeading, {60, 70}, first ? kGold : kMist).node().At(-345, 0);

  Image& picture = AddAvatar(row, "portrait", 140);
  picture.node().Parent()->At(-230, 0);
  Text& name = AddLabel(row, "name", "", Aligned(Sized(kHeading, 48), Anchor::Left), {320, 70});
  // The row has little room to spare: the name runs from -135 to 185 and the score from 195 to
  // 365, so a wider name would reach the score.
  name.node().At(25, 0);
  Text& score = AddLabel(row, "score", "", Aligned(Sized(kTitle, 66), Anchor::Right), {170, 90},
                         first ? kGold : kWhite);
  score.node().At(280, 0);
  // The last member is the sprite that the avatar starts with, read here before anything replaces
  // it.
  return {picture, name, score, picture.sprite};
}

// A trophy over the card, a burst of confetti out of it and a light fall from above.
Node& AddCelebration(Node& panel) {
  Node& effects = panel.AddChild("celebration").Anchored(Anchor::Top).At(0, 250);
  AddPicture(effects, "rays", "ui/rays", {560, 560}, kGold.WithAlpha(0.5f)).node().Add<Utils::AlwaysSpin>();
  AddPicture(effects, "glow", "ui/glow", {620, 620}, kGold.WithAlpha(0.4f));
  Sway(AddPicture(effects, "trophy", "icons/trophy", {210, 210}, kGold).node(), 2,
       [](Node& trophy, float swing) { trophy.SetRotation(5 * swing); });
  AddLabel(effects, "verdict", "YOU WIN!", Sized(kTitle, 92), {700, 120}).node().At(0, -170);

  Particles& burst = AddConfetti(effects.AddChild("confetti burst"));
  burst.burst = 110;
  // With no steady rate, the 110 pieces of the burst are all that come, flying within 65 degrees
  // of straight up.
  burst.rate = 0;
  burst.direction = {25, 155};
  burst.speed = {250, 950};
  burst.gravity = 900;

  AddConfettiFall(effects).At(0, 400);
  return effects;
}

}  // namespace

void AddScoreCard(Node& root) {
  Node& layer = AddLayer(root, "score layer", SortingLayer::Popup, kWindowOrder);
  const auto [window, area] = AddWindow(layer, "score window");
  Node& panel = AddPanel(area, "score card", {900, 880}, "RESULT").At(0, -70);

  auto& card = layer.Add<ScoreCardPanel>();
  card.panel = window;
  card.panelRoot = panel;
  card.card01 = AddPlace(panel, 1, 165);
  // Rows 190 high with centres 220 apart leave a gap of 30.
  card.card02 = AddPlace(panel, 2, -55);
  Button& ok = AddButton(panel, "ok", "OK", Tone::Gold);
  ok.node().Anchored(Anchor::Bottom).At(0, 145);
  BindClick(ok, card, &ScoreCardPanel::OnClickOkey);
  // The celebration is one node, so "YOU WIN!", the trophy and the confetti can be switched
  // together.
  card.VFX = AddCelebration(panel);
}

}  // namespace kelvor::scenes
