// LineRules: the rule book of rules/, asked in terms of the cells on the screen.
#pragma once

#include <vector>

#include "rules/scoring.h"
#include "table/board/cell.h"

namespace kelvor::table {

using M3_CELLS = rules::Cell;
using rules::DIRECTION;
using rules::MatchBonus;

// A line of three, in pattern order with the placed card's cell last.
struct Matches {
  CellList Cells;
  MatchBonus bonus = MatchBonus::ZERO;
};

struct LineRules {
  using Places = std::vector<M3_CELLS>;

  // Both are empty for what is no pattern.
  static Places GetCellsByDirection(DIRECTION direction) { return GetCellsByDirectionAndMain(direction, {}); }
  static Places GetCellsByDirectionAndMain(DIRECTION direction, M3_CELLS main);
  static DIRECTION GetNextDirection(DIRECTION direction) { return rules::NextDirection(direction); }
  static bool IsCellsAreInRange(const Places& cells, int MaxRows, int MaxColumns);

  // Each of the three cells must hold a card.
  static bool IsTrio(const Places& cells, const CellGrid& grid) { return rules::IsTrio(Cards(cells, grid)); }
  static bool IsPureSequence(const Places& cells, const CellGrid& grid) {
    return rules::IsPureSequence(Cards(cells, grid));
  }
  static bool IsRun(const Places& cells, const CellGrid& grid) { return rules::IsRun(Cards(cells, grid)); }
  static bool IsColor(const Places& cells, const CellGrid& grid) {
    return rules::IsColor(Cards(cells, grid));
  }
  static bool IsPair(const Places& cells, const CellGrid& grid) { return rules::IsPair(Cards(cells, grid)); }
  static MatchBonus GetMatchScore(const Places& cells, const CellGrid& grid) {
    return rules::Classify(Cards(cells, grid));
  }

  static bool IsSeq(int A, int B, int C) { return rules::IsSeq(A, B, C); }
  // Queen, king, ace with the king in the middle.
  static bool IsLoopSeq(int A, int B, int C) {
    return B == rules::kKing && A + C == rules::kQueen + rules::kAce &&
           (A == rules::kAce || C == rules::kAce);
  }
  static bool IsEq(int A, int B) { return A == B; }

  // The lines' own points, without the multi-line bonus.
  static int GetTotalMatchesBonus(const std::vector<Matches>& matches);

  // Negative where p1 ranks before p2.
  template <class Player>
  static int SortByScore(const Player& p1, const Player& p2) {
    return (p2.Score() > p1.Score()) - (p2.Score() < p1.Score());
  }

 private:
  static rules::Triple Cards(const Places& cells, const CellGrid& grid);
};

}  // namespace kelvor::table
