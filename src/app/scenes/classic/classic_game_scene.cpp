/*
 * Puts the classic game's scene together under one root. BuildClassicScene creates the logic
 * components first, since the title bar and the windows bind their buttons to the M3UIManager and
 * the seats are entered in the M3gameManager. The card builder and two seat profiles follow, then
 * the visible parts from the background to the windows.
 */
#include "app/scenes/cards/card_templates.h"
#include "app/scenes/cards/seat_identities.h"
#include "app/scenes/classic/classic.h"
#include "app/scenes/lobby/decor.h"
#include "app/scenes/lobby/top_bar.h"
#include "app/scenes/scenes.h"
#include "classic/game/m3_boot_up_utility.h"
#include "classic/game/m3_game_manager.h"
#include "classic/seats/m3_input_manager.h"
#include "classic/ui/m3_ui_manager.h"
#include "platform/ui/effects/gradient.h"

namespace kelvor::scenes {
namespace {

using namespace Match3;
using namespace theme;

// It still fits under the title when a banner from another scene is showing.
constexpr Vec2 kTableSize{1068, 1600};
constexpr float kTitleHeight = 160;
constexpr float kButtonInset = 88;

void AddTitleBar(Node& area, M3UIManager& ui) {
  Button& back = AddIconButton(area, "back", "back");
  back.node().Anchored(Anchor::TopLeft).At(kButtonInset, -kTopBarCentre);
  decor::BindClick(back, ui, &M3UIManager::ShowExitWindow);

  Node& title = AddLabel(area, "title", "CLASSIC", kTitle, {420, 100}).node();
  title.Anchored(Anchor::Top).At(0, -kTopBarCentre).Add<Gradient>(Color::Hex(0xfff0bd), kBrass);
  // The ornaments are mirrored about the title. On each side the rule runs from 235 to 345, clear
  // of the stud, which reaches from about 193 to 219 once turned by 45 degrees.
  for (const float side : {-1.f, 1.f}) {
    AddRounded(title, "rule", {110, 4}, kBrass.WithAlpha(0.6f), 2).node().At(side * 290, 0);
    AddRounded(title, "stud", {18, 18}, kBrass, 3).node().At(side * 206, 0).SetRotation(45);
  }

  Button& rules = AddIconButton(area, "rules", "help");
  rules.node().Anchored(Anchor::TopRight).At(-kButtonInset, -kTopBarCentre);
  rules.OnClick.Bind(&ui, [&ui] { ui.ShowHowToPlay(false); });
}

Node& AddTable(Node& area) {
  // Moving the table down by 80, half the title's height, centres it in the room that the title
  // leaves.
  Node& table = area.AddChild("table").SetSizeDelta(kTableSize).At(0, -kTitleHeight / 2);
  AddShadow(table, 0.7f);
  AddSliced(table, "cloth", "table/classic", 64, kTableSize);
  return table;
}

}  // namespace

void BuildClassicScene(Node& root) {
  Node& logic = root.AddChild("game");
  auto& ui = logic.Add<M3UIManager>();
  auto& manager = logic.Add<M3gameManager>();
  logic.Add<M3BootUpUtility>();
  logic.Add<M3InputManager>();
  ui.helper = logic.AddChild("timers");
  AddCardBuilder(root);
  AddProfileLoader(root, 2);

  AddBackground(root);
  Node& area = AddSafeArea(root);
  AddTitleBar(area, ui);
  // This reads from the inside out: the table holds the board, and the board answers the node that
  // the seats are built on.
  AddClassicSeats(AddClassicBoard(AddTable(area)), manager);
  AddClassicWindows(root, ui);
}

}  // namespace kelvor::scenes
