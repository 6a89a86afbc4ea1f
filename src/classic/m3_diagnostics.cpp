/*
 * Writes card lists to the log and shows sets of cells on the board by running DoLoading on their
 * frames.
 */
#include "classic/m3_diagnostics.h"

#include "classic/board/m3_frame.h"
#include "classic/board/m3_table.h"

namespace kelvor::Match3 {

void M3Console::DebugM3_CARDS(const CardList& cards) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Write(fmt::format("INDEX: {} ,{} ,{}", i, NameOf(cards[i].type), NameOf(cards[i].value)));
  }
}

void M3Debugger::DebugHighPrirityCells(const CellList& cells) {
  if (!debugEnabled()) return;
  for (const auto [row, column] : cells) {
    // Cells for which the table gives no frame are skipped.
    if (const Ref<Node> frame = M3Table::instance()->GetFrame(row, column))
      frame->Require<M3Frame>().DoLoading();
  }
}

// Lights the cells of one line shape around `mainCell`.
void M3Debugger::DebugCellsDirection(M3_CELLS mainCell, DIRECTION direction) {
  DebugHighPrirityCells(M3Globals::GetCellsByDirectionAndMain(direction, mainCell));
}

}  // namespace kelvor::Match3
