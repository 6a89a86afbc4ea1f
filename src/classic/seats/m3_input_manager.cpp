/*
 * Turns pointer events on a card into moves of its hand. The start of a drag raises the card and
 * stores the grip offset, each step moves the card and lights the nearest open cell, and the end
 * lays it on the board or hands it to ResetCardPos. The steps share the offset and the last lit
 * cell, so InitDrag must come first.
 */
#include "classic/seats/m3_input_manager.h"

#include "cardkit/cards/card_visual.h"
#include "classic/board/m3_device.h"
#include "classic/board/m3_frame.h"
#include "classic/board/m3_table.h"
#include "classic/m3_diagnostics.h"
#include "classic/seats/m3_player.h"
#include "classic/seats/m3_player_pool.h"
#include "table/cards/gestures.h"

namespace kelvor::Match3 {
namespace {

M3Player& SeatOf(const M3PlayerPool& hand) { return hand.GetPlayer()->Require<M3Player>(); }

}  // namespace

void M3InputManager::UpdateCardClick(View&, Hand hand) {
  if (hand && SeatOf(*hand).IsPlayable()) M3Console::Bingo();
}

void M3InputManager::InitDrag(View& view, Hand hand) {
  if (!hand) return;
  // It may be caught on its way back to the hand.
  if (hand->IsCardNotInPos(view.node())) tween::KillByTarget(view.node());
  view.node().BringToFront();
  cardDragOffSet = table::GripOn(view.node()) * -1;
}

void M3InputManager::UpdateDrag(View& view, Hand hand) {
  if (!hand) return;
  // Must run before prev_row_column is overwritten, or the old cell would stay lit.
  ResetPrevCellGlow();
  // The turn can end in mid-drag when the ring runs out.
  if (!SeatOf(*hand).IsPlayable()) return hand->ResetCardPos({});

  const Vec2 point = M3Device::GetMousePos() + cardDragOffSet;
  view.node().SetPosition(point);
  const M3Table& table = *M3Table::instance();
  if (!table.IsPosInFrameArea(point)) return;
  prev_row_column = table.GetNearestOpenCellsRowColumn(point);
  SetGlow(true);
}

void M3InputManager::InitDragEnd(View& view, Hand hand) {
  if (!hand) return;
  ResetPrevCellGlow();
  M3Player& seat = SeatOf(*hand);
  if (!seat.IsPlayable() || table::IsCoveredUnderPointer(view.node()) ||
      !M3Table::instance()->IsSnapPossible(view.node().Position())) {
    M3Console::Out("Someting is wrong!\n\n");
    return hand->ResetCardPos({});
  }
  // The argument is evaluated first, so the card has left the hand before the count begins.
  seat.StopLoading(hand->LayOnTable(view.node(), std::nullopt), /*_check_dir=*/true, false, false, {});
}

void M3InputManager::SetGlow(bool lit) {
  if (const Ref<Node> frame = M3Table::instance()->GetFrame(prev_row_column.row, prev_row_column.column)) {
    frame->Require<M3Frame>().Glow(lit);
  }
}

}  // namespace kelvor::Match3
