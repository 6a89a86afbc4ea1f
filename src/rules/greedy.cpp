/*
 * Tries every hand card on every edge cell and keeps the highest line points, with one tie rule
 * for both cells and cards. The board is only read.
 */
#include "rules/greedy.h"

namespace kelvor::rules {
namespace {

bool Beats(int points, int best, Ties ties) { return ties == Ties::First ? points > best : points >= best; }

}  // namespace

std::optional<ScoredCell> BestCell(const Board& board, Card card, Ties ties) {
  std::optional<ScoredCell> best;
  for (Cell cell : board.EdgeCells()) {
    const int points = board.LinePointsWith(cell, card);
    if (!best || Beats(points, best->points, ties)) best = ScoredCell{cell, points};
  }
  return best;
}

std::optional<Move> BestMove(const Board& board, std::span<const Card> hand, Ties ties) {
  std::optional<Move> best;
  for (int index = 0; index < static_cast<int>(hand.size()); ++index) {
    const std::optional<ScoredCell> found = BestCell(board, hand[index], ties);
    // Whether an edge cell exists does not depend on the card, so the other cards would find none
    // either.
    if (!found) break;
    if (!best || Beats(found->points, best->points, ties)) best = Move{index, found->cell, found->points};
  }
  return best;
}

}  // namespace kelvor::rules
