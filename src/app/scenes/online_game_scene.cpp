/*
 * Builds the online match scene as a node tree and wires its components together. BuildOnlineScene
 * puts the match logic on one zero-sized node, then lays out the table, start-up row, seats, halt
 * panel and rules window. The helpers fill in fields of the same KM3MPUIManager, and the two seats
 * go into the shared KM3MPPlayerPool. Controller, manager, play loop and communicator are added
 * last, when the board, the filled pool and the UI they refer to already exist.
 */
#include "app/scenes/cards/rules_window.h"
#include "app/scenes/cards/seat_identities.h"
#include "app/scenes/lobby/decor.h"
#include "app/scenes/lobby/top_bar.h"
#include "app/scenes/scenes.h"
#include "app/scenes/table/table_look.h"
#include "app/theme/dialogs.h"
#include "app/theme/palette.h"
#include "app/theme/widgets.h"
#include "cardkit/dialogs/back_button_press_handler.h"
#include "lobby/store/kelvor_gold_store.h"
#include "online/game/communicator.h"
#include "online/game/km3mp_analytics.h"
#include "online/game/km3mp_game_play_loop.h"
#include "online/ui/km3mp_game_manager.h"

namespace kelvor::scenes {
namespace {
using namespace KelvorMatch3MP;
using namespace theme;

// The seats' views follow the connection's. Matchmaking has view 1.
constexpr int kConnectionViewId = 10;

void BuildCell(Node& object) { AddCellLook(object, object.Add<KM3MPCell>()); }

// Makes two nodes for a seat: the visible one under the table's look, and a zero-sized one under
// the pool with the KelvorPlayer and its network view. The player reaches its visible half through
// playerVisual.
void AddSeat(KM3MPPlayerPool& pool, const TableLook& look, KM3MPUIManager& ui, SeatSide side) {
  auto& view =
      look.seats.AddChild(side == SeatSide::Near ? "player seat" : "opponent seat").Add<KelvorPlayerVisual>();
  view.uIManager = ui;
  AddSeatLook(view, side);

  Node& object = pool.node().AddChild("seat").Sized(0, 0);
  // The pool's count is read before this seat is appended below. With no seat there yet the near
  // one gets 10 + 1 + 0 = 11, and the far one then gets 12.
  object.Add<rooms::NetworkView>().viewId = kConnectionViewId + 1 + pool.TotalPlayer();
  auto& seat = object.Add<KelvorPlayer>();
  seat.playerVisual = view;
  // The three lists run in parallel: an index stands for the same player in each, so a change to
  // one needs the same change to the others.
  pool.m_AllPlayers.emplace_back(seat);
  pool.m_AllPlayerNames.push_back(seat.Name());
  // Read through the view's picture, so the seat's look has to be added first.
  pool.m_AllPlayerProfileSprites.push_back(view.m_ProfilePic->sprite);
}

void AddWaitForDeal(const TableLook& look, KM3MPGameController& controller) {
  Node& wait = look.table.AddChild("waiting for the deal");
  AddSpinner(wait, 120).node().At(0, 50);
  AddLabel(wait, "waiting text", "Shuffling the cards...", kLabel, {700, 70}).node().At(0, -80);
  // The spinner and text show from the start and go together when the controller reports the
  // client ready. The number passed along is not used.
  controller.OnClientReadyObservers.Bind(&wait, [&wait](int) { wait.SetActive(false); });
}

// Below the table, as the match starts whether or not the player looks at it. It is drawn after the table,
// over whose middle the logo plays its farewell. The row shows the logo at a smaller scale than its farewell,
// which sets a scale of its own.
void AddStartUp(Node& area, KM3MPUIManager& ui) {
  constexpr Vec2 kLogoSize{300, 234};
  constexpr float kRowScale = kBelowTableHeight / kLogoSize.y;
  // The picture inside keeps its full 300 by 234, and this parent's scale brings the drawn height
  // down to 234 * kBelowTableHeight / 234, the height of the row.
  ui.m_Logo = BelowTable(area.AddChild("logo").SetSizeDelta(kLogoSize * kRowScale), -290).SetScale(kRowScale);
  Node& logo = AddPicture(*ui.m_Logo, "logo picture", "logo", kLogoSize).node();
  Button& rules = AddButton(area, "how to play", "HOW TO PLAY", Tone::Blue, {500, 124});
  decor::BindClick(rules, ui, &KM3MPUIManager::OnPlayButtonClick);
  // Takes its height from the logo, which must therefore be placed first; moving the logo moves
  // the button along with it.
  ui.m_PlayButton = rules.node().Anchored(Anchor::Top).At(190, ui.m_Logo->AnchoredPosition().y);
  ui.m_NoticeNeighbours = {logo, ui.m_PlayButton};
}

void AddHaltPanel(Node& root, KM3MPUIManager& ui) {
  const decor::Window window =
      decor::AddWindow(AddLayer(root, "halt layer", SortingLayer::Popup), "halt panel");
  Node& panel = AddPanel(window.area, "halt window", {860, 900}, "MATCH ENDED");
  AddPopAnimation(window.root, window.root, panel, {}).entryState = "Forward";
  ui.m_HaltPanelTrans = window.root;

  ui.m_HaltPanelAvater = AddAvatar(panel, "halt avatar", 260);
  // AddAvatar returns the picture itself, so its parent is moved to carry the whole avatar.
  ui.m_HaltPanelAvater->node().Parent()->At(0, 140);
  ui.m_HaltPanelName = AddLabel(panel, "halt name", "", kHeading, {700, 76});
  ui.m_HaltPanelName->node().At(0, -50);
  ui.m_HaltPanelScore = AddLabel(panel, "halt score", "", kHeading, {700, 76}, kGold);
  ui.m_HaltPanelScore->node().At(0, -130);
  Button& leave = AddButton(panel, "leave", "BACK TO LOBBY", Tone::Gold, {600, 140});
  leave.node().Anchored(Anchor::Bottom).At(0, 140);
  // Leads to the same exit window as the top bar's back button.
  decor::BindClick(leave, ui, &KM3MPUIManager::ShowExitWindow);
  ui.VFXConfetti = decor::AddConfettiFall(window.root).Anchored(Anchor::Top).SetActive(false);
}
}  // namespace

void BuildOnlineScene(Node& root) {
  Node& logic = root.AddChild("game").Sized(0, 0);
  auto& board = logic.Add<KM3MPBoard>();
  auto& pool = logic.Add<KM3MPPlayerPool>();
  auto& ui = logic.Add<KM3MPUIManager>();
  logic.Add<BackButtonPressHandler>();
  logic.Add<KM3MPAnalytics>();
  logic.Add<KM3MPLobyManager>();
  AddTableCards(root);
  AddBotProfiles(root);

  AddBackground(root).sprite = KelvorExtras::KelvorGoldStore::instance()->SelectedBGSkin();
  Node& area = AddSafeArea(root);
  const TopBar bar = AddTopBar(area);
  bar.back.OnClick.Set(&ui, [&ui] { ui.ShowExitWindow(); });
  bar.settings.OnClick.Set(&ui, [&ui] { ui.SettingsBtnClick(); });
  const TableLook look = AddTable(area, board);
  AddStartUp(area, ui);
  // The board gets a function, not a finished node, and each call dresses one cell.
  board.m_CellTemplate = BuildCell;
  // The near seat goes first, which gives it index 0 in the pool's lists and the lower view
  // number. Swapping these calls would change both.
  AddSeat(pool, look, ui, SeatSide::Near);
  AddSeat(pool, look, ui, SeatSide::Far);
  AddHaltPanel(root, ui);
  const RulesWindow rules = AddTableUI(root, look, ui);
  for (Button* exit : {&rules.ok, &rules.close})
    decor::BindClick(*exit, ui, &KM3MPUIManager::OnRulePanelExitClick);

  auto& controller = logic.Add<KM3MPGameController>();
  controller.m_Board = board;
  controller.m_PlayerPool = pool;
  controller.uIManager = ui;
  AddWaitForDeal(look, controller);

  auto& manager = logic.Add<KM3MPGameManager>();
  manager.gameController = controller;
  manager.uIManager = ui;
  auto& loop = logic.Add<KM3MPGamePlayLoop>();
  loop.m_Board = board;
  // Both seats are in the pool by now, so the loop is given the complete list.
  loop.m_AllPlayers = pool.m_AllPlayers;
  loop.uIManager = ui;

  logic.Add<rooms::NetworkView>().viewId = kConnectionViewId;
  logic.Add<Communicator>().gameController = controller;
}

}  // namespace kelvor::scenes
