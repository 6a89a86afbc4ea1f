/*
 * Keeps the cards of a board together with a bit mask of filled cells, the filled cells in order,
 * and the empty cells around them. Place and Remove must change these together, since the line
 * queries trust the mask to say which cards are real. The queries share ForEachLine and change
 * nothing.
 */
#include "rules/board.h"

#include <stdexcept>
#include <string>

namespace kelvor::rules {

Board::Board(int rows, int columns) : rows(rows), columns(columns) {
  // Signs are tested first, as -5 x -8 would pass as 40 cells; the product is widened so that it
  // cannot overflow.
  if (rows < 0 || columns < 0 || static_cast<long long>(rows) * columns > kMaxCells) {
    throw std::invalid_argument("A board of " + std::to_string(rows) + " x " + std::to_string(columns) +
                                " cells has more than a pack can fill");
  }
}

std::optional<Card> Board::At(Cell cell) const {
  if (!HasCard(cell)) return std::nullopt;
  return cards[Index(cell)];
}

void Board::Place(Cell cell, Card card) {
  if (!Contains(cell)) throw std::out_of_range("The cell is not on the board");
  cards[Index(cell)] = card;
  // Replacing a card leaves the mask, the order and the edge as they were.
  if (HasCard(cell)) return;
  // The bit must be set before ExtendEdge, which also visits the centre cell and would otherwise
  // list it as free.
  filled |= std::uint64_t{1} << Index(cell);
  taken.push_back(cell);
  edge.remove(cell);
  ExtendEdge(cell);
}

void Board::Remove(Cell cell) {
  if (!HasCard(cell)) return;
  filled &= ~(std::uint64_t{1} << Index(cell));
  taken.remove(cell);
  // A neighbour may still touch another card, so the edge is rebuilt by replaying the remaining
  // cards in their order.
  edge.clear();
  for (Cell each : taken) ExtendEdge(each);
}

void Board::ExtendEdge(Cell around) {
  for (int row = -1; row <= 1; ++row) {
    for (int column = -1; column <= 1; ++column) {
      const Cell neighbour = around + Cell{row, column};
      if (IsFree(neighbour) && !edge.contains(neighbour)) edge.push_back(neighbour);
    }
  }
}

template <class Visit>
void Board::ForEachLine(Cell cell, Card card, Visit visit) const {
  if (!Contains(cell)) return;
  for (int pattern = 0; pattern < kPatternCount; ++pattern) {
    const Cell first = cell + kPatternOffsets[pattern][0];
    const Cell second = cell + kPatternOffsets[pattern][1];
    if (!HasCard(first) || !HasCard(second)) continue;
    // The pattern's index doubles as its DIRECTION, so the enum and kPatternOffsets must keep the
    // same order.
    visit(static_cast<DIRECTION>(pattern), Classify({cards[Index(first)], cards[Index(second)], card}));
  }
}

Lines Board::LinesWith(Cell cell, Card card, bool keepZero) const {
  Lines lines;
  ForEachLine(cell, card, [&](DIRECTION direction, MatchBonus bonus) {
    if (keepZero || bonus != MatchBonus::ZERO)
      lines.push_back({direction, PatternCells(direction, cell), bonus});
  });
  return lines;
}

Lines Board::LinesThrough(Cell cell, bool keepZero) const {
  return HasCard(cell) ? LinesWith(cell, cards[Index(cell)], keepZero) : Lines{};
}

int Board::LinePointsWith(Cell cell, Card card) const {
  int sum = 0;
  ForEachLine(cell, card, [&](DIRECTION, MatchBonus bonus) { sum += Points(bonus); });
  return sum;
}

}  // namespace kelvor::rules
