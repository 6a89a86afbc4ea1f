/*
 * Assembles the single-player scene: the game's components on one logic node, the table and top
 * bar in a safe area, two seats, and the side layers. The components are created first and
 * connected afterwards, since they refer to one another and to visuals built in between. The
 * pool's players and the interface manager have to be ready before they are passed to the loop.
 * The guidance comes last because it reads its references from the finished loop.
 */
#include "app/scenes/lobby/top_bar.h"
#include "app/scenes/match3/match3.h"
#include "app/scenes/scenes.h"
#include "app/theme/widgets.h"
#include "cardkit/dialogs/back_button_press_handler.h"
#include "match3/game/km3_game_controller.h"
#include "match3/game/km3_game_manager.h"
#include "match3/game/km3_player_pool.h"
#include "match3/pieces/km3_board.h"
#include "match3/pieces/km3_deck.h"

namespace kelvor::scenes {
namespace {

using namespace KelvorMatch3;
using namespace theme;

// Stored as the board's cell template, so it runs on a node that it is given. Both highlights
// start inactive.
void BuildCell(Node& object) {
  auto& cell = object.Add<KM3Cell>();
  cell.m_LastCardHighlight = AddCardFrame(object, "last card", kGold).node().SetActive(false);
  cell.m_PingImage = AddRounded(object, "ping", kCellLook, kGold, 14);
  cell.m_PingImage->node().SetActive(false);
  AddCellLook(object, cell);
}

KM3Player& AddSeat(const TableLook& look, KM3UIManager& ui, PlayerType type) {
  const bool client = type == PlayerType::CLIENT;
  // The client sits at the near side; the other type gets the far side and the computer's
  // portrait.
  auto& seat = look.seats.AddChild(client ? "player seat" : "computer seat").Add<KM3Player>();
  seat.m_PlayerType = type;
  seat.uIManager = ui;
  AddSeatLook(seat, client ? SeatSide::Near : SeatSide::Far);
  if (!client) seat.m_ProfilePic->sprite = Art("avatars/computer");
  // Needs the anchors and the card holder, so it must follow AddSeatLook. The highlights are added
  // in the anchors' order, so equal indices belong together.
  for (const Ref<Node>& anchor : seat.m_All4CardAnchors) {
    Node& highlight = AddCardFrame(*seat.m_CardHolderTrans, "anchor highlight", kGold).node();
    seat.m_All4CardAnchorsHighlights.emplace_back(
        highlight.SetAnchoredPosition(anchor->AnchoredPosition()).SetActive(false));
  }
  return seat;
}

}  // namespace

void BuildSinglePlayerScene(Node& root) {
  // The manager comes first: it must listen for the play event before the interface's start raises it.
  Node& logic = root.AddChild("game");
  auto& manager = logic.Add<KM3GameManager>();
  auto& controller = logic.Add<KM3GameController>();
  auto& board = logic.Add<KM3Board>();
  auto& pool = logic.Add<KM3PlayerPool>();
  auto& loop = logic.Add<KM3GamePlayLoop>();
  logic.Add<BackButtonPressHandler>();
  AddTableCards(root);

  Image& background = AddBackground(root);
  Node& gameLayer = root.AddChild("game layer").Stretched();
  Node& area = AddSafeArea(gameLayer);
  const TopBar bar = AddTopBar(area);
  const TableLook look = AddTable(area, board);
  board.m_CellTemplate = BuildCell;

  auto& ui = logic.Add<KM3UIManager>();
  AddMatch3SideLayers(root, ui);
  ui.gameLayer = gameLayer;
  AddTableUI(root, look, ui);
  // Set replaces the bar's default action; with Add, one tap would also run BackPress of the bar's
  // handler.
  bar.back.OnClick.Set(&ui, [&ui] { ui.ShowExitWindow(); });
  bar.settings.OnClick.Set(&ui, [&ui] { ui.SettingsBtnClick(); });

  // The client comes first and the computer second, and the loop and the hints receive the players
  // in this order.
  pool.m_AllPlayers = {AddSeat(look, ui, PlayerType::CLIENT), AddSeat(look, ui, PlayerType::AI)};
  // The seats are guided in exactly the game that gets the tutorial's deck.
  pool.FirstTime = KM3GameController::IsFirstGameAhead();

  manager.gameController = controller;
  manager.uIManager = ui;
  controller.m_Deck = logic.Add<KM3Deck>();
  controller.m_Board = board;
  controller.m_PlayerPool = pool;
  controller.m_GamePlayLoop = loop;
  controller.gameplayThemeBG = background;
  loop.m_Board = board;
  // Must stay below the line that fills the pool's list.
  loop.m_AllPlayers = pool.m_AllPlayers;
  loop.uIManager = ui;
  loop.m_GameController = controller;
  AddMatch3Guidance(area, look, loop);
}

}  // namespace kelvor::scenes
