/*
 * Translates between the screen's cells and the plain values that the rules work on. The questions
 * about three cells go through Cards, which reads the cards off the grid in the order of the given
 * places.
 */
#include "table/board/line_rules.h"

#include <algorithm>

namespace kelvor::table {

LineRules::Places LineRules::GetCellsByDirectionAndMain(DIRECTION direction, M3_CELLS main) {
  if (!rules::IsPattern(direction)) return {};
  const auto cells = rules::PatternCells(direction, main);
  return {cells.begin(), cells.end()};
}

// True for an empty list, so the empty answer for a direction that is no pattern passes this test
// too.
bool LineRules::IsCellsAreInRange(const Places& cells, int MaxRows, int MaxColumns) {
  return std::ranges::all_of(cells,
                             [&](M3_CELLS cell) { return rules::IsInRange(cell, MaxRows, MaxColumns); });
}

int LineRules::GetTotalMatchesBonus(const std::vector<Matches>& matches) {
  int total = 0;
  for (const Matches& line : matches) total += rules::Points(line.bonus);
  return total;
}

rules::Triple LineRules::Cards(const Places& cells, const CellGrid& grid) {
  rules::Triple cards;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // A place off the grid, or a list of fewer than three, throws std::out_of_range.
    cards[i] = grid.at(cells.at(i).row).at(cells.at(i).column)->GetCardData()->Card();
  }
  return cards;
}

}  // namespace kelvor::table
