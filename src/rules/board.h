// The cards on a board of any shape that a pack can fill, the empty cells that touch them, and the lines that
// they form.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "rules/scoring.h"

namespace kelvor::rules {

// A board has no more cells than the pack has cards. The scene says how many there are; the deck, that the
// hands must be dealt as well.
inline constexpr int kMaxCells = kPackSize;

// The board of the single-player and online games, and where its start cards lie, in the order dealt.
inline constexpr int kStandardRows = 5, kStandardColumns = 8;
inline constexpr std::array<Cell, 4> kStartCells{{{2, 3}, {3, 3}, {2, 2}, {3, 2}}};

using CellList = FixedList<Cell, kMaxCells>;

class Board {
 public:
  // Throws std::invalid_argument for a side that is negative, or for more than kMaxCells cells.
  explicit Board(int rows = kStandardRows, int columns = kStandardColumns);

  int Rows() const { return rows; }
  int Columns() const { return columns; }
  bool Contains(Cell cell) const { return IsInRange(cell, rows, columns); }
  // Both are false off the board.
  bool HasCard(Cell cell) const { return Contains(cell) && (filled >> Index(cell) & 1); }
  bool IsFree(Cell cell) const { return Contains(cell) && !(filled >> Index(cell) & 1); }
  std::optional<Card> At(Cell cell) const;
  bool IsFull() const { return static_cast<int>(taken.size()) == rows * columns; }

  // In the order in which they were filled.
  const CellList& TakenCells() const { return taken; }
  // The empty cells that touch a card by a side or a corner, in the order in which they came to.
  const CellList& EdgeCells() const { return edge; }

  // Replaces a card that lies there already. Throws std::out_of_range off the board.
  void Place(Cell cell, Card card);
  // Takes a card back; the edge is then as if it had never been played.
  void Remove(Cell cell);

  // The counted lines, in pattern order, that `card` forms on `cell`, whatever lies there now. With
  // `keepZero` the complete lines that are worth nothing are listed too.
  Lines LinesWith(Cell cell, Card card, bool keepZero = false) const;
  // The same for the card that lies on `cell`; none for an empty cell or one off the board.
  Lines LinesThrough(Cell cell, bool keepZero = false) const;
  // LinePoints(LinesWith(cell, card)) without making the list.
  int LinePointsWith(Cell cell, Card card) const;

 private:
  int Index(Cell cell) const { return cell.row * columns + cell.column; }
  void ExtendEdge(Cell around);
  template <class Visit>
  void ForEachLine(Cell cell, Card card, Visit visit) const;

  int rows;
  int columns;
  // A bit a cell, by Index.
  std::uint64_t filled = 0;
  static_assert(kMaxCells <= 64);
  std::array<Card, kMaxCells> cards;
  CellList taken;
  CellList edge;
};

}  // namespace kelvor::rules
