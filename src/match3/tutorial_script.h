// The guided first game: the order of its deck and the moves that each seat opens with.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "rules/patterns.h"

namespace kelvor::KelvorMatch3::tutorial {

// From the top: the start cards, the player's hand, the computer's hand, the replacements. T is the ten.
inline constexpr std::string_view kDeckOrder =
    "AH KH AD KD QH JC KC QD TS 9S QC TH 4C "
    "4S TC 2H JD AS AC 9H 2D QS 9C 3H TD 2S "
    "2C 8H 3D KS 8C 4H 9D 3S 3C 7H 4D JS 5C "
    "6H 5D 8S 7C 5H 8D 5S 6C JH 6D 7D 6S 7S";

struct Step {
  int holderIndex;
  rules::Cell cell;
};
inline constexpr std::array<Step, 3> kPlayerSteps{{{0, {4, 3}}, {2, {3, 1}}, {1, {2, 1}}}};
inline constexpr std::array<Step, 2> kComputerSteps{{{2, {4, 1}}, {2, {4, 2}}}};
inline constexpr int kTurns = kPlayerSteps.size() + kComputerSteps.size();

// `turn` counts a seat's own turns from 1.
constexpr std::optional<Step> StepAt(std::span<const Step> steps, int turn) {
  return turn >= 1 && turn <= std::ssize(steps) ? std::optional(steps[turn - 1]) : std::nullopt;
}

}  // namespace kelvor::KelvorMatch3::tutorial
