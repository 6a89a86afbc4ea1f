/*
 * Sorts three cards into a scoring class and adds up the lines of a placement. The tests overlap,
 * so Classify's order decides which class a line gets.
 */
#include "rules/scoring.h"

#include <algorithm>

namespace kelvor::rules {
namespace {

bool AreConsecutive(const Triple& cards) {
  constexpr unsigned kThreeInARow = 0b111;
  constexpr unsigned kQueenKingAce = 1u << kQueen | 1u << kKing | 1u << kAce;
  // One bit per rank, so card order drops out. Ranks 6, 4, 5 give 0b1110000, which is the lowest
  // bit, 16, times 7. A repeated rank sets fewer than three bits and fails, as does king, ace,
  // two.
  const unsigned ranks = 1u << cards[0].rank | 1u << cards[1].rank | 1u << cards[2].rank;
  const unsigned lowest = ranks & -ranks;
  return ranks == lowest * kThreeInARow || ranks == kQueenKingAce;
}

}  // namespace

bool IsTrio(const Triple& cards) { return cards[0].rank == cards[1].rank && cards[1].rank == cards[2].rank; }

bool IsColor(const Triple& cards) { return cards[0].suit == cards[1].suit && cards[1].suit == cards[2].suit; }

bool IsPureSequence(const Triple& cards) { return IsColor(cards) && AreConsecutive(cards); }

bool IsRun(const Triple& cards) { return !IsColor(cards) && AreConsecutive(cards); }

bool IsPair(const Triple& cards) {
  const auto& [a, b, c] = cards;
  return !IsColor(cards) && (a.rank == b.rank || a.rank == c.rank || b.rank == c.rank);
}

MatchBonus Classify(const Triple& cards) {
  // Comes before the pair test, which three equal ranks of mixed suits would also pass.
  if (IsTrio(cards)) return MatchBonus::TRIO;
  if (IsPureSequence(cards)) return MatchBonus::PURE_RUN;
  if (IsRun(cards)) return MatchBonus::RUN;
  if (IsColor(cards)) return MatchBonus::COLOR;
  if (IsPair(cards)) return MatchBonus::PAIR;
  return MatchBonus::ZERO;
}

int LinePoints(const Lines& lines) {
  int sum = 0;
  for (const Line& line : lines) sum += Points(line.bonus);
  return sum;
}

int PlacementPoints(const Lines& lines) {
  // Lines worth nothing may be in the list, and must not raise the multiplier.
  const auto counted =
      std::ranges::count_if(lines, [](const Line& l) { return l.bonus != MatchBonus::ZERO; });
  const int sum = LinePoints(lines);
  // Lines of 40 and 10 earn 50 + 50 * 2 = 150; a single line of 40 earns just 40.
  return sum + MultiLineBonus(sum, static_cast<int>(counted));
}

}  // namespace kelvor::rules
