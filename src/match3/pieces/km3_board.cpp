/*
 * Ties the shared table board to the single-player deck and its listeners. Cells and start cards
 * are built by the base class, which gets the paces from here, and a finished placement is
 * announced through the event.
 */
#include "match3/pieces/km3_board.h"

#include <fmt/core.h>

#include "match3/km3_console.h"
#include "match3/pieces/km3_deck.h"

namespace kelvor::KelvorMatch3 {
namespace {

constexpr float kCellGrowthPace = 12.5f;
constexpr float kStartCardSeconds = 0.4f;

}  // namespace

void KM3Board::CreateCells(Action finishCallback) {
  KM3Console::Out("KM3Board", "CreateCells()");
  BuildCells(kCellGrowthPace, std::move(finishCallback));
}

void KM3Board::InitBoardWith4Cards(KM3Deck& deck, Action finishCallback) {
  KM3Console::Out("KM3Board", "InitBoardWith4Cards()");
  std::vector<rules::Card> cards;
  for (const table::PlayingCard& card : deck.Get4RandomCards()) cards.push_back(card.Card());
  LayStartCards(cards, kStartCardSeconds, std::move(finishCallback));
}

// Edges and cell are updated first, so the callback and the listeners find the board as it is
// after the move. The listeners come last, and the hint components among them clear their
// highlights, including any put up during the callback.
void KM3Board::CompletePlacement(table::Cell& cell, const Action& finishCallback) {
  UpdateEdgeCells(cell);
  CloseCell(cell);
  CallIfSet(finishCallback);
  _OnCardPlacedObservers.Raise(KM3Cell::Of(cell));
}

void KM3Board::OnEdgeCellAdded(const table::Cell& cell) {
  KM3Console::Out(fmt::format("R: {}, C: {}", cell.RowIndex, cell.ColumnIndex));
}

}  // namespace kelvor::KelvorMatch3
