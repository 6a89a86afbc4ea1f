/*
 * Adds what helps a player through the single-player game: card hints, the assist switch, tutorial
 * captions and a closing message. AddMatch3Guidance builds these nodes and connects them to the
 * play loop, its controller and its interface manager. It reads those from the loop, so they must
 * be set before the call. The captions and the hint controller are added to the loop's own node,
 * while the things they show lie on the table or in the safe area.
 */
#include "app/scenes/match3/match3.h"
#include "app/theme/dialogs.h"
#include "match3/game/km3_game_controller.h"
#include "match3/hints/fake_ai_assist_toggle.h"
#include "match3/hints/hint_controller2.h"
#include "match3/hints/msg.h"
#include "match3/hints/tutorial_captions.h"

namespace kelvor::scenes {
namespace {

using namespace KelvorMatch3;
using namespace theme;

constexpr Vec2 kCaptionSize{1020, kBelowTableHeight};
constexpr Vec2 kAssistSize{440, 112};
constexpr TextStyle kLesson{
    .size = 40, .weight = FontWeight::Bold, .wrap = true, .markup = true, .lineSpacing = 1.06f};

// Works only in a label whose style has markup on, as kLesson does; elsewhere the tags would show
// as text.
std::string Gold(const std::string& words) { return "<color=#f6c453>" + words + "</color>"; }

// One for each turn of the script.
std::vector<std::string> Lessons() {
  // The texts name exact cards and totals, so they are true only for the tutorial's deck and must
  // keep the order of its turns.
  return {
      "Drag the " + Gold("queen of hearts") +
          " to the glowing cell. Queen, king and ace of one suit in a line " + "make a " +
          Gold("pure run: 60 points") + ".",
      "Now your opponent plays. Any cards on the table count, also diagonally. Three ranks in a row are a " +
          Gold("run: 40 points") + ".",
      "Drag the " + Gold("king of clubs") + " beside the two kings. Three of a rank are a " +
          Gold("trio: 100 points") + ", the best line there is.",
      "Small lines count too: two of a rank in a line are a " + Gold("pair: 10") + ", three of one suit a " +
          Gold("color: 20") + ".",
      "Drag the " + Gold("jack of clubs") + " under the king. It completes " + Gold("three lines at once") +
          ", and several lines multiply your points!",
  };
}

// Serves as a template: it is handed over as a function and fills the node it is given. The shadow
// is the same icon at 1.12 times the size and in the same place, so it shows as a dark rim around
// the hand.
void BuildPointingHand(Node& object) {
  constexpr Vec2 kSize{112, 112};
  // The fingertip touches the middle of the card.
  constexpr Vec2 kPlace{12, -62};
  object.SetName("pointing hand");
  AddPicture(object, "hand shadow", "icons/hand", kSize * 1.12f, kInk).node().SetAnchoredPosition(kPlace);
  AddPicture(object, "finger", "icons/hand", kSize, kGold).node().SetAnchoredPosition(kPlace);
}

Node& AddCaption(Node& area, KM3GamePlayLoop& loop) {
  Node& panel = BelowTable(AddPanel(area, "tutorial", kCaptionSize));
  AddPicture(panel, "icon", "icons/bulb", {84, 84}, kGold).node().Anchored(Anchor::Left).At(84, 0);
  // Lives on the loop's node and not on the panel, so hiding the panel does not switch it off.
  auto& captions = loop.node().Add<TutorialCaptions>();
  captions.loop = loop;
  captions.captions = Lessons();
  captions.text = AddLabel(panel, "tutorial text", "", Aligned(kLesson, Anchor::Left), {});
  // The icon ends 126 units from the left edge, so the inset of 150 keeps the text 24 clear of it.
  captions.text->node().Stretched(150, 14, 40, 14);
  return panel;
}

ToggleSlider& AddAssistRow(Node& parent, std::string name) {
  ToggleSlider& row = AddSwitchRow(parent, std::move(name), "Assist", "bulb", kAssistSize);
  // It lies straight on the background, which may be any of the store's.
  row.node().Require<Image>().color = kDeepNight.WithAlpha(0.8f);
  return row;
}

// It has the real switch's place and look, and takes no taps.
Node& AddAssistDemonstration(Node& area) {
  Node& object = BelowTable(area.AddChild("assist demonstration").SetSizeDelta(kAssistSize));
  object.Add<CanvasGroup>().blocksPointer = false;
  auto& demonstration = object.Add<FakeAiAssistToggle>();
  // Two complete rows lie in one place, one for each position of the switch, so that the component
  // can show a change by swapping them.
  demonstration.on = object.AddChild("on");
  demonstration.off = object.AddChild("off");
  AddAssistRow(*demonstration.on, "assist on").SetValue(true);
  AddAssistRow(*demonstration.off, "assist off");
  AddOutline(object, "emphasis", kAssistSize + Vec2{12, 12}, kGold, 34);
  return object;
}

void AddClosingMessage(Node& table) {
  Node& object = table.AddChild("closing message");
  object.Add<Canvas>(SortingLayer::Notice);
  Node& panel = AddPanel(object, "message panel", {920, 440}, "WELL PLAYED!");
  const std::string text =
      "Fill the board; the higher score wins.\nNeed a tip? Switch on " + Gold("Assist") + " below.";
  AddLabel(panel, "message text", text, Sized(kLesson, 44), {820, 220}).node().At(0, -60);
  // Starts with no height, so the panel cannot be seen until its vertical scale grows.
  object.Add<Msg>().rt = panel.SetScale({1, 0});
}

}  // namespace

void AddMatch3Guidance(Node& area, const TableLook& look, KM3GamePlayLoop& loop) {
  // The ghost starts on top of the very card that the player should pick up.
  Node& ghosts = look.table.AddChild("hints");
  ghosts.Add<Canvas>(SortingLayer::KelvorMatch3_Overlay);
  auto& group = ghosts.Add<CanvasGroup>();
  // The hints lie over the cards, so without this they would catch the very drag they suggest.
  group.blocksPointer = false;
  group.alpha = 0.9f;

  Node& assist = BelowTable(area.AddChild("assist row").SetSizeDelta(kAssistSize));
  loop.m_GameController->m_AIAssistSlider = AddAssistRow(assist, "assist");
  // Has to come before the next line, which dereferences tutTxt for the list of neighbours; the
  // hint controller takes it further down as well.
  loop.tutTxt = AddCaption(area, loop);
  loop.uIManager->m_NoticeNeighbours = {assist, *loop.tutTxt, AddAssistDemonstration(area)};
  AddClosingMessage(look.table);

  // The controller gets the same board, players and game controller as the loop. The two end up
  // referring to each other, as the last line gives the loop its controller.
  auto& hints = loop.node().Add<HintController2>();
  hints.m_GameController = loop.m_GameController;
  hints.m_Board = loop.m_Board;
  hints.m_GamePlayLoop = loop;
  hints.m_AllPlayers = loop.m_AllPlayers;
  hints.m_BoardHightParent = ghosts;
  hints.m_BoardHight = AddCardFrame(ghosts, "board highlight", kGold).node();
  hints.m_HandHintTemplate = BuildPointingHand;
  hints.tutTextObj = loop.tutTxt;
  hints.AIAssistTglObj = assist;
  loop.m_HintController = hints;
}

}  // namespace kelvor::scenes
