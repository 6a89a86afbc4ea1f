/*
 * Builds the screen shown while an opponent is sought: two portrait slots, the stakes and their
 * pot, a status line, a random tip and the top bar. MatchMakingLobbyController receives both slots
 * and the status text, while a Bid component receives the three groups of chips. The opponent's
 * slot is an ordinary slot that MakeReel turns into a spinning one with a burst of sparkles at its
 * stop. FadesNear hides the amounts on the stakes by distance alone, so it needs no timing shared
 * with their flight.
 */
#include "app/configuration.h"
#include "app/scenes/cards/card_templates.h"
#include "app/scenes/cards/seat_identities.h"
#include "app/scenes/lobby/top_bar.h"
#include "app/scenes/scenes.h"
#include "app/theme/palette.h"
#include "app/theme/widgets.h"
#include "cardkit/dialogs/back_button_press_handler.h"
#include "lobby/chips/chip_system.h"
#include "lobby/effects/always_spin.h"
#include "matchmaking/lobby_controller.h"
#include "matchmaking/settings/server_settings_configurator.h"
#include "matchmaking/widgets/bid.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/values/random.h"
#include "platform/ui/effects/particles.h"

namespace kelvor::scenes {
namespace {
using namespace theme;
using namespace KelvorMatchmaking;
using KelvorExtras::ChipSystem;
using MORLAK_KIT::CardType;

constexpr int kViewId = 1;
constexpr float kSeatX = 290, kSeatY = 330;
constexpr float kPotY = -130;
constexpr Vec2 kStake{kSeatX, -10};
constexpr int kFacesOfEachGender = 8;

// The two pictures are square, so that one can be wiped off the other; the plate's round window crops them.
Slot& AddSlot(Node& area, const std::string& name, float x, std::string caption) {
  Node& plate = area.AddChild(name).Sized(380, 480).At(x, kSeatY);
  AddShadow(plate);
  Slot& slot = plate.Add<Slot>();
  slot.playOnStart = false;
  // Goes through pointers to the slot's two fields, so that both pictures are assigned and get the
  // same size, place and fill. A difference between them would show when one is wiped off the
  // other.
  for (Ref<Image>* image : {&slot.Img_01, &slot.Img_02}) {
    *image = AddPicture(plate, name + " picture", "avatars/default", {290, 290});
    (*image)->fit = ImageFit::Stretch;
    (*image)->fillMethod = FillMethod::BottomToTop;
    (*image)->node().At(0, 50);
  }
  // Added after the pictures, so that it covers their square corners.
  AddPicture(plate, "plate", "ui/portrait_plate", {380, 480});
  slot.NameTxt = AddLabel(plate, name + " name", std::move(caption), kLabel, {290, 70});
  slot.NameTxt->node().At(0, -166);

  // At runs first, as an argument, and puts the plate at three times its distance from the middle.
  // The player slides in from -870 to -290 and the opponent from 870 to 290.
  tween::MoveAnchored(&slot, plate.At(x * 3, kSeatY), {x, kSeatY}, 0.7f).SetEase(Ease::OutCubic);
  return slot;
}

void MakeReel(Slot& slot) {
  slot.keepSpinning = true;
  // The pictures are numbered from 1. Male and female alternate, which gives 16 sprites from
  // male_1 and female_1 up to male_8 and female_8.
  for (int i = 1; i <= kFacesOfEachGender; ++i) {
    for (const char* gender : {"avatars/male_", "avatars/female_"})
      slot.sprites.push_back(Art(gender + std::to_string(i)));
  }
  // Replaces the default portrait with the last face of the list, female_8, so the reel shows a
  // face before it turns.
  slot.Img_01->sprite = slot.sprites.back();

  Particles& sparkles = slot.node().AddChild("sparkles").Sized(200, 200).At(0, 50).Add<Particles>();
  sparkles.sprite = Art("ui/sparkle");
  sparkles.colors = {kGold, kWhite};
  sparkles.size = {52, 52};
  sparkles.speed = {250, 520};
  sparkles.lifetime = {0.4f, 0.8f};
  sparkles.burst = 24;
  sparkles.duration = 0.1f;
  // The burst belongs to the end of a spin, so only the observer below plays it.
  sparkles.playOnEnable = false;
  slot.OnSpinStopObserver.Bind(&slot, [&slot, &sparkles](Sprite) {
    sparkles.Play();
    tween::PunchScale(&slot, slot.node(), {0.1f, 0.1f}, 0.45f, 5);
  });
}

void AddVersus(Node& area) {
  Image& badge = AddPicture(area, "versus", "ui/versus", {220, 220});
  badge.node().At(0, kSeatY + 40);
  // Swings between full size and 1.1 for as long as the badge exists, 0.7 seconds each way.
  tween::Scale(&badge, badge.node(), 1.1f, 0.7f).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
}

// Fades its branch out as `mover` comes near `target`: whole from `from` canvas units away, gone at `to`.
class FadesNear : public Visual {
 public:
  FadesNear() : Visual(kAffects) {}

  // Affect dereferences both nodes, so they must be set before the first draw.
  Ref<Node> mover;
  Ref<Node> target;
  // This has to be greater than `to`, because their difference is a divisor. Both start at 0, so a
  // user of the class has to set them.
  float from = 0;
  float to = 0;

  void Affect(DrawState& state) const override {
    const float distance = Distance(mover->CanvasPosition(), target->CanvasPosition());
    // Multiplies, so a fade that comes from further up the tree is kept. The clamp holds the
    // factor at 1 beyond `from` and at 0 closer than `to`.
    state.alpha *= std::clamp((distance - to) / (from - to), 0.f, 1.f);
  }
};

// Returns the amount under the chips.
Node& AddChips(Node& area, std::string name, std::string_view art, float size, int amount) {
  // The chips and their amount form one group, which callers reach as the Parent() of the returned
  // pill.
  Node& chips = area.AddChild(std::move(name)).Sized(size, size);
  chips.Add<CanvasGroup>();
  AddPicture(chips, "picture", art, {size, size});
  Node& pill = AddPill(chips, "amount", {170, 72}).node().Anchored(Anchor::Bottom).At(0, -24);
  AddLabel(pill, "amount text", std::to_string(amount), kLabel, {140, 60}, kGold);
  return pill;
}

// The two stakes fly into the pot side by side. Their amounts fade on the way, long before they could meet,
// and the pot shows the sum.
void AddStakes(Node& area) {
  AddPicture(area, "pot glow", "ui/glow", {560, 400}, kGold.WithAlpha(0.25f)).node().At(0, kPotY);
  AddPicture(area, "empty pot", "ui/chip_stack", {280, 280}, kDeepNight.WithAlpha(0.5f)).node().At(0, kPotY);
  Bid& bid = area.AddChild("bid").Sized(0, 0).Add<Bid>();
  // The pot is made before the stakes because each of their fades takes it as its target. Its
  // amount is fixed at two entry fees.
  bid.chips_02 = *AddChips(area, "pot", "ui/chip_stack", 280, 2 * ChipSystem::kEntryFee).Parent();
  bid.chips_02->At(0, kPotY);
  const float flight = Distance(kStake, {0, kPotY});
  // Each tuple points at a field of the bid, which the loop then fills. Here chips_00 is the
  // opponent's stake on the right and chips_01 the player's on the left.
  for (const auto& [stake, name, x] : {std::tuple(&bid.chips_00, "opponent stake", kStake.x),
                                       std::tuple(&bid.chips_01, "player stake", -kStake.x)}) {
    Node& amount = AddChips(area, name, "ui/chip", 130, ChipSystem::kEntryFee);
    *stake = amount.Parent()->At(x, kStake.y);
    auto& fade = amount.Add<FadesNear>();
    // Measures the whole stake, although only its amount fades. The flight is about 314 units
    // long, so the amount starts to fade some 298 units from the pot and is gone at about 126.
    fade.mover = *stake;
    fade.target = bid.chips_02;
    fade.from = 0.95f * flight;
    fade.to = 0.4f * flight;
  }
}

// Something to learn during the wait.
void AddTip(Node& area) {
  using enum CardType;
  struct Tip {
    const char* title;
    const char* text;
    std::array<std::pair<CardType, int>, 3> cards;
  };
  // The points are plain text and repeat those in the tutorial's lessons, so a change of scoring
  // has to reach both. Cards are given as suit and value, where 11 to 13 are jack to king and 14
  // is the ace.
  static constexpr std::array<Tip, 4> kTips{{
      {"Trio: 100", "Three of one rank in any straight line.", {{{CLUB, 13}, {HEART, 13}, {SPADE, 13}}}},
      {"Pure run: 60", "Three ranks in a row, all of one suit.", {{{HEART, 11}, {HEART, 12}, {HEART, 13}}}},
      {"Run: 40", "The ace counts low as well as high.", {{{SPADE, 14}, {DIAMOND, 2}, {CLUB, 3}}}},
      {"Color: 20", "Any three cards of one suit.", {{{DIAMOND, 4}, {DIAMOND, 9}, {DIAMOND, 12}}}},
  }};
  // The list is static, so the reference stays valid.
  const Tip& tip = Use<Random>().Pick(kTips);

  Node& row = AddRounded(area, "tip", {940, 230}, kRow, 40).node().At(0, -640);
  // Runs through -1, 0 and 1 to lay the cards out as a fan: x is -370, -270 and -170, the rotation
  // is 8, 0 and -8, and the middle card lies 10 units higher.
  float place = -1;
  for (const auto& [suit, value] : tip.cards) {
    AddCardPicture(row, suit, value)
        .SetName("tip card")
        .At(-270 + 100 * place, place == 0 ? 6 : -4)
        .SetRotation(-8 * place);
    ++place;
  }
  AddLabel(row, "tip title", tip.title, Aligned(kHeading, Anchor::Left), {480, 70}, kGold).node().At(195, 56);
  AddLabel(row, "tip text", tip.text, Aligned(Sized(kBody, 38), Anchor::TopLeft), {480, 104}, kMist)
      .node()
      .At(195, -38);
}
}  // namespace

void AddServerSettings(Node& root) {
  auto& settings = root.AddChild("server settings")
                       .Sized(0, 0)
                       .Add<ServerConfigSolver::PhotonServerSettingsConfigurator>();
  // Both servers are handed over, and the choice between them is left to the component.
  settings.DevelopmentServer = Use<Configuration>().developmentRoomServer;
  settings.ReleaseBuildServer = Use<Configuration>().releaseRoomServer;
}

void BuildMatchmakingScene(Node& root) {
  AddBackground(root);
  Node& area = AddSafeArea(root);
  // Centred at the height of the seats, and added before them so that it turns behind them.
  AddPicture(area, "rays", "ui/rays", {1500, 1500}, kSky.WithAlpha(0.22f))
      .node()
      .At(0, kSeatY)
      .Add<Utils::AlwaysSpin>();
  // There may be no current game, in which case the title is the offline one. The manager itself
  // has to exist by now.
  const auto* game = DurvKit::GameManagementSystem::GameManager::instance()->CurrentGame();
  const bool online = game && game->GameType() == DurvKit::GameManagementSystem::Game::Type::ONLINE;
  AddLabel(area, "title", online ? "ONLINE MATCH" : "NEW MATCH", kTitle, {900, 100}, kGold).node().At(0, 660);

  AddProfileLoader(root, 1);
  AddBotProfiles(root);
  Node& screen = root.AddChild("matchmaking").Sized(0, 0);
  screen.Add<BackButtonPressHandler>();
  screen.Add<rooms::NetworkView>().viewId = kViewId;
  auto& controller = screen.Add<MatchMakingLobbyController>();
  controller.defaultOpponentPic = Art("avatars/default");
  controller._PlayerSlot = AddSlot(area, "player", -kSeatX, "You");
  controller._OpponantSlot = AddSlot(area, "opponent", kSeatX, "?");
  // Only the opponent's slot spins; the player's keeps its plain settings.
  MakeReel(*controller._OpponantSlot);
  AddVersus(area);
  AddStakes(area);

  Node& status = AddPill(area, "status bar", {660, 104}).node().At(0, -430);
  AddSpinner(status, 56).node().Anchored(Anchor::Left).At(60, 0);
  controller._StateDebug = AddLabel(status, "status", "Getting ready...", kLabel, {500, 70});
  controller._StateDebug->node().At(30, 0);
  AddTip(area);
  // The returned references are not used, so both buttons keep the handler's own actions.
  AddTopBar(area);
}

}  // namespace kelvor::scenes
