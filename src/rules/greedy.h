// The greedy move of computer players, bots and hints: the hand card and edge cell whose lines are worth most
// at once. It does not look at the multi-line bonus.
#pragma once

#include <optional>
#include <span>

#include "rules/board.h"

namespace kelvor::rules {

// Which of several equally good cells, or cards, is chosen.
enum class Ties { First, Last };

struct ScoredCell {
  Cell cell;
  int points = 0;  // 0 when the card scores nowhere.
};

struct Move {
  int handIndex = 0;
  Cell cell;
  int points = 0;
};

// None only when the board has no edge cell.
std::optional<ScoredCell> BestCell(const Board& board, Card card, Ties ties);

// None only when the hand is empty or the board has no edge cell.
std::optional<Move> BestMove(const Board& board, std::span<const Card> hand, Ties ties);

// The best move with ties to the first; when nothing scores, a random card on a random edge cell.
// `below(n)` gives a uniform integer of [0, n) and is asked for the card first.
template <class RandomBelow>
std::optional<Move> BestOrRandomMove(const Board& board, std::span<const Card> hand, RandomBelow&& below) {
  const std::optional<Move> best = BestMove(board, hand, Ties::First);
  if (!best || best->points > 0) return best;
  const int handIndex = below(static_cast<int>(hand.size()));
  return Move{handIndex, board.EdgeCells()[below(static_cast<int>(board.EdgeCells().size()))]};
}

}  // namespace kelvor::rules
