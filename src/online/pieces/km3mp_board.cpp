/*
 * Builds the online board, lays its start cards and keeps the open, closed and edge cells in step
 * as cards land or are taken back. Both InitBoard methods meet in Lay. CompletePlacement closes a
 * cell, and ResolveInvalidCardMP reopens it for a refused card.
 */
#include "online/pieces/km3mp_board.h"

#include "online/pieces/km3mp_deck.h"

namespace kelvor::KelvorMatch3MP {
namespace {
constexpr float kCellGrowthPace = 40.5f;
constexpr float kDealtCardSeconds = 0.2f;
constexpr float kDrawnCardSeconds = 0.4f;
constexpr Color kEdgeLabel{1, 0, 0};
constexpr Color kFormerEdgeLabel{1, 0.92f, 0.016f};
}  // namespace

void KM3MPBoard::CreateCells(Action finishCallback) {
  KM3MPConsole::Out("KM3Board", "CreateCells()");
  BuildCells(kCellGrowthPace, std::move(finishCallback));
  for (const Ref<table::Cell>& cell : OpenCells) {
    cell->DebugText->node().SetActive(boardDebugging);
    if (!boardDebugging) cell->DebugText->color.a = 0;
  }
}

void KM3MPBoard::InitBoardWith4CardsMP(std::span<const KelvorCard> cards, Action finishCallback) {
  Lay(cards, kDealtCardSeconds, std::move(finishCallback));
}

void KM3MPBoard::InitBoardWith4Cards(KM3MPDeck& deck, Action finishCallback) {
  const std::vector<table::PlayingCard> drawn = deck.Get4RandomCards();
  Lay(KelvorCards(drawn.begin(), drawn.end()), kDrawnCardSeconds, std::move(finishCallback));
}

void KM3MPBoard::Lay(std::span<const KelvorCard> cards, float growSeconds, Action finishCallback) {
  KM3MPConsole::Out("KM3Board", "InitBoardWith4Cards()");
  std::vector<rules::Card> plain;
  for (const KelvorCard& card : cards) plain.push_back(card.Card());
  LayStartCards(plain, growSeconds, std::move(finishCallback));
  ColourEdgeLabels(kEdgeLabel);
}

bool KM3MPBoard::ResolveInvalidCardMP(const KM3MPCardData& cardData, table::Cell& cell) {
  if (CellAt(cell.Place()) != &cell || cell.GetCardData() != &cardData) return false;
  cell.node().Require<KM3MPCell>().ResolveInvalidCardMP(cardData);
  // A cell that was never closed is still in OpenCells, so it is added only if it was erased from
  // CloseCells; otherwise it would be listed twice.
  if (std::erase(CloseCells, &cell) > 0) OpenCells.push_back(cell);
  // Yellow goes on the old edge before the update and red on the new one after it, so cells that
  // left the edge stay yellow.
  ColourEdgeLabels(kFormerEdgeLabel);
  UpdateEdgeCells(cell);
  ColourEdgeLabels(kEdgeLabel);
  return true;
}

void KM3MPBoard::CompletePlacement(table::Cell& cell, const Action& finishCallback) {
  CloseCell(cell);
  // The callback runs with the cell closed but the edge cells not yet updated.
  CallIfSet(finishCallback);
  UpdateEdgeCells(cell);
  ColourEdgeLabels(kEdgeLabel);
}

void KM3MPBoard::OnEdgeCellAdded(const table::Cell& cell) {
  KM3MPConsole::Out(fmt::format("R: {}, C: {}", cell.RowIndex, cell.ColumnIndex));
}

void KM3MPBoard::ColourEdgeLabels(Color colour) {
  if (!boardDebugging) return;
  for (const Ref<table::Cell>& cell : EdgeCells) cell->DebugText->color = colour;
}

}  // namespace kelvor::KelvorMatch3MP
