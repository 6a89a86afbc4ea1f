/*
 * Builds what appears over the classic table: the score messages, the rules and the result.
 * AddClassicWindows gives the M3Notifier a template for its messages, while AddRules and AddResult
 * build their windows once and store the parts in the M3UIManager's fields. The buttons of both
 * windows call back into that manager.
 */
#include <tuple>

#include "app/scenes/cards/rules_window.h"
#include "app/scenes/classic/classic.h"
#include "app/scenes/lobby/decor.h"
#include "app/theme/dialogs.h"
#include "classic/m3_globals.h"
#include "classic/ui/m3_notifier.h"
#include "classic/ui/m3_ui_manager.h"
#include "platform/tween/tween.h"
#include "platform/ui/layout.h"

namespace kelvor::scenes {
namespace {

using namespace Match3;
using namespace theme;

constexpr Vec2 kMessageSize{420, 84};
constexpr Vec2 kResultRow{780, 180};

// Messages slow down as they rise, so a total would catch up with its combo: the one before steps up.
void MakeWayFor(const Node& message) {
  // Lowering a pivot lifts the object: 0.6 of a height of 84 is about 50 units. An earlier message
  // at -0.3 goes to -0.9, and its position is left alone for the path it is already following.
  constexpr float kStep = 0.6f, kStepSeconds = 0.25f;
  const Node& notices = *message.Parent();
  // The new message is itself among the children, so a count of 1 means that none came before it.
  // The one before is second from the end.
  if (notices.ChildCount() < 2) return;
  const Ref<Node> earlier = notices.ChildAt(notices.ChildCount() - 2);
  const float from = earlier->Pivot().y;
  tween::Value(earlier, from, from - kStep, kStepSeconds, [earlier](float y) {
    earlier->SetPivot({0.5f, y});
  });
}

void BuildMessage(Node& message) {
  MakeWayFor(message);
  // Its path is fixed and would begin on the top row of cards; the pivot lifts it clear of them.
  message.SetName("notice").SetSizeDelta(kMessageSize).SetPivot({0.5f, -0.3f});
  message.Add<M3Notify>();
  message.Add<CanvasGroup>().alpha = 0.85f;
  Image& plate = message.Add<Image>(Art("ui/button_gold"));
  plate.slice = 56;
  plate.sliceScale = 0.8f;
  AddLabel(message, "notice text", "", Sized(kTitle, 58), kMessageSize - Vec2{30, 0}, kBronze)
      .node()
      .At(0, 4);
  // It sets white words without their plate off from the cloth.
  Node& shade = message.AddChild("shade").Sized(600, 200);
  shade.Add<Image>(Art("ui/glow"), kDeepClaret);
  // This is the same layer and index as the board's mask, so the shade is sorted with that mask
  // rather than as part of the message.
  shade.Add<Canvas>(M3Globals::MASK_SORT_LAYER, M3Globals::MASK_SORT_INDEX);
}

void AddRules(Node& root, M3UIManager& ui) {
  const RulesWindow rules = AddRulesWindow(root);
  ui.rulezPanel = rules.panel.node();
  ui.okey = rules.ok.node();
  // Okay alone passes true and starts the game; the close and resume buttons pass false and start
  // nothing.
  rules.ok.OnClick.Set(&ui, [&ui] {
    ui.HideHowToPlay(true);
    ui.StartGame();
  });

  // During a game a second way back stands in the okay button's place.
  ui.cross = ui.okey->Parent()->AddChild("ways back").Stretched();
  // The close button joins the resume button under one parent, so that both can be shown or hidden
  // together. That parent is stretched over the old one, so the button keeps its place.
  rules.close.node().SetParent(*ui.cross, false);
  Button& resume = AddButton(*ui.cross, "resume", "BACK TO GAME", Tone::Blue, {520, ui.okey->Size().y});
  resume.node().Anchored(ui.okey->AnchorMin()).SetAnchoredPosition(ui.okey->AnchoredPosition());
  for (Button* button : {&rules.close, &resume}) button->OnClick.Set(&ui, [&ui] { ui.HideHowToPlay(false); });
}

// In brass; the game turns the person's card white.
auto AddResultRow(Node& list, int rank) {
  const std::string name = "rank " + std::to_string(rank);
  Node& row = AddRounded(list, name, kResultRow, Color::Hex(rank == 1 ? 0x7d1d39 : 0x4a1024), 32).node();
  Image& border = AddOutline(row, "border", kResultRow, kBrass.WithAlpha(0.5f), 32);
  // Measured from the middle of the 780-unit row, the rank takes -360 to -290, the avatar -271 to
  // -139, the name -114 to 146 and the points 152 to 352. Widening one part means moving its
  // neighbours.
  Text& place = AddLabel(row, "rank", std::to_string(rank), kTitle, {70, 90}, kBrass);
  place.node().At(-325, 0);
  Image& picture = AddAvatar(row, "avatar", 132);
  // The picture's parent is moved, not the picture, so that whatever else the avatar holds goes
  // along with it.
  picture.node().Parent()->At(-205, 0);
  Text& player = AddLabel(row, name + " name", "", Aligned(kHeading, Anchor::Left), {260, 70}, kBrass);
  player.node().At(16, 0);
  Text& points = AddLabel(row, name + " points", "", Aligned(kTitle, Anchor::Right), {200, 90}, kBrass);
  points.node().At(252, 0);
  // The tuple refers to the scene's objects, not to locals, so it can be returned. Its order must
  // match the std::tie calls in AddResult: player, points and place are all Text, so swapping two
  // of them would still compile and would put, say, the rank in the score's field.
  return std::tie(row, picture, player, points, place, border);
}

void AddTrophy(Node& panel) {
  Node& crest = panel.AddChild("crest").Anchored(Anchor::Top).At(0, 130).Sized(520, 260);
  AddPicture(crest, "glow", "ui/glow", {560, 560}, kGold.WithAlpha(0.35f));
  decor::AddSparkles(crest, 6);
  AddPicture(crest, "trophy", "icons/trophy", {200, 200}, kGold);
}

void AddResult(Node& root, M3UIManager& ui) {
  const decor::Window window =
      decor::AddWindow(AddLayer(root, "result layer", SortingLayer::Popup, 6), "score card");
  ui.scoreCard = window.root;
  Node& panel = AddPanel(window.area, "result", {900, 980}, "RESULT").At(0, -60);
  AddPopAnimation(window.root, window.root, panel, {}).entryState = "Forward";
  AddTrophy(panel);

  Node& list = panel.AddChild("ranking").At(0, 110);
  list.Add<Stack>(Stack::Axis::Column, 22);
  std::tie(ui.player1Card, ui.player1Avater, ui.player1Name, ui.player1Score, ui.player1Rank,
           ui.player1Border) = AddResultRow(list, 1);
  std::tie(ui.player2Card, ui.player2Avater, ui.player2Name, ui.player2Score, ui.player2Rank,
           ui.player2Border) = AddResultRow(list, 2);
  std::tie(ui.player3Card, ui.player3Avater, ui.player3Name, ui.player3Score, ui.player3Rank,
           ui.player3Border) = AddResultRow(list, 3);
  std::tie(ui.player4Card, ui.player4Avater, ui.player4Name, ui.player4Score, ui.player4Rank,
           ui.player4Border) = AddResultRow(list, 4);

  Button& replay = AddButton(panel, "replay", "PLAY AGAIN", Tone::Gold, {560, 140});
  replay.node().Anchored(Anchor::Bottom).At(0, 285);
  decor::BindClick(replay, ui, &M3UIManager::ReloadScene);
  Button& menu = AddButton(panel, "main menu", "MAIN MENU", Tone::Blue, {560, 124});
  menu.node().Anchored(Anchor::Bottom).At(0, 125);
  decor::BindClick(menu, ui, &M3UIManager::GoBackToMainMenu);
}

}  // namespace

void AddClassicWindows(Node& root, M3UIManager& ui) {
  // The template is only stored here. It expects a node that already has a parent, because
  // MakeWayFor looks among its siblings.
  root.AddChild("notices").Add<M3Notifier>().NotifyTemplate = BuildMessage;
  AddRules(root, ui);
  AddResult(root, ui);
}

}  // namespace kelvor::scenes
