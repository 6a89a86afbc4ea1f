// A plain scorer for cards read off the screen. It shares no code with the game's rules, so it can check
// them.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace kelvor::test {

// Row and column.
using Place = std::pair<int, int>;
// Cards by their short names: "QH", "10S".
using SeenBoard = std::map<Place, std::string>;

// What the card on `place` earned: its lines, and the bonus for several.
int PointsAt(const SeenBoard& board, Place place);

}  // namespace kelvor::test
