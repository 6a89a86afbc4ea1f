// What three cards in a line are worth, and how the lines of one placement add up.
#pragma once

#include <array>

#include "rules/card.h"
#include "rules/fixed_list.h"
#include "rules/patterns.h"

namespace kelvor::rules {

// The class of a line; its value is its points.
enum class MatchBonus { TRIO = 100, PURE_RUN = 60, RUN = 40, COLOR = 20, PAIR = 10, ZERO = 0 };

constexpr int Points(MatchBonus bonus) { return static_cast<int>(bonus); }

// Whether `b` is the middle of three consecutive ranks.
constexpr bool IsSeq(int a, int b, int c) { return (a == b - 1 && c == b + 1) || (a == b + 1 && c == b - 1); }

// The order of the cards matters to none of the tests. The ace is low or high in a run, never in its middle.
using Triple = std::array<Card, 3>;
bool IsTrio(const Triple& cards);
bool IsPureSequence(const Triple& cards);
bool IsRun(const Triple& cards);
bool IsColor(const Triple& cards);
bool IsPair(const Triple& cards);

// The first of the tests above that holds.
MatchBonus Classify(const Triple& cards);

struct Line {
  DIRECTION direction = DIRECTION::NULL_DIRECTION;
  std::array<Cell, 3> cells;  // In pattern order: the placed card's is the last.
  MatchBonus bonus = MatchBonus::ZERO;
};
using Lines = FixedList<Line, kPatternCount>;

// The sum of the lines' own points.
int LinePoints(const Lines& lines);

// What `count` counted lines worth `sum` together earn on top of it.
constexpr int MultiLineBonus(int sum, int count) { return count >= 2 ? sum * count : 0; }

// All that a placement earns: its lines and the multi-line bonus.
int PlacementPoints(const Lines& lines);

}  // namespace kelvor::rules
