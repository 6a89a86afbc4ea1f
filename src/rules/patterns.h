// Cells, and the twelve lines of three that pass through one.
#pragma once

#include <array>

namespace kelvor::rules {

struct Cell {
  int row = 0;
  int column = 0;

  bool operator==(const Cell&) const = default;
  constexpr Cell operator+(Cell offset) const { return {row + offset.row, column + offset.column}; }
};

constexpr bool IsInRange(Cell cell, int rows, int columns) {
  return cell.row >= 0 && cell.row < rows && cell.column >= 0 && cell.column < columns;
}

// Four directions, each with the placed card in the middle, at one end or at the other.
enum class DIRECTION {
  CENTER_OBTUSE,
  TOP_OBTUSE,
  BOTTOM_OBTUSE,
  CENTER_VERTICAL,
  TOP_VERTICAL,
  BOTTOM_VERTICAL,
  CENTER_ACUTE,
  TOP_ACUTE,
  BOTTOM_ACUTE,
  CENTER_HORIZONTAL,
  LEFT_HORIZONTAL,
  RIGNT_HORIZONTAL,
  NULL_DIRECTION,
};

inline constexpr int kPatternCount = 12;

// The two other cells of each pattern, as offsets from the placed card.
inline constexpr std::array<std::array<Cell, 2>, kPatternCount> kPatternOffsets{{
    {{{-1, -1}, {1, 1}}},
    {{{-1, -1}, {-2, -2}}},
    {{{1, 1}, {2, 2}}},
    {{{0, -1}, {0, 1}}},
    {{{0, -1}, {0, -2}}},
    {{{0, 1}, {0, 2}}},
    {{{-1, 1}, {1, -1}}},
    {{{1, -1}, {2, -2}}},
    {{{-1, 1}, {-2, 2}}},
    {{{-1, 0}, {1, 0}}},
    {{{-2, 0}, {-1, 0}}},
    {{{1, 0}, {2, 0}}},
}};

constexpr bool IsPattern(DIRECTION direction) {
  return direction >= DIRECTION::CENTER_OBTUSE && direction < DIRECTION::NULL_DIRECTION;
}

// NULL_DIRECTION follows the last pattern and anything that is no pattern.
constexpr DIRECTION NextDirection(DIRECTION direction) {
  return IsPattern(direction) ? static_cast<DIRECTION>(static_cast<int>(direction) + 1)
                              : DIRECTION::NULL_DIRECTION;
}

// The pattern's cells with `placed` last. Throws std::out_of_range for what is no pattern.
constexpr std::array<Cell, 3> PatternCells(DIRECTION direction, Cell placed = {}) {
  const auto& offsets = kPatternOffsets.at(static_cast<std::size_t>(direction));
  return {placed + offsets[0], placed + offsets[1], placed};
}

}  // namespace kelvor::rules
