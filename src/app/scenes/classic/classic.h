// The pieces of the classic game's scene, and its share of the persistent one.
#pragma once

#include "platform/engine/values/color.h"
#include "platform/engine/values/geometry.h"

namespace kelvor {
class Node;
}

namespace kelvor::Match3 {
class M3gameManager;
class M3UIManager;
}  // namespace kelvor::Match3

namespace kelvor::scenes {

// The classic table is claret and brass.
inline constexpr Color kBrass = Color::Hex(0xdcb062);
inline constexpr Color kDeepClaret = Color::Hex(0x22050f);

// The board with its frames, deck and mask; it answers the object for the seats, under the board's cards.
Node& AddClassicBoard(Node& table);
// The two anchors, and the factories that build the seats on them.
void AddClassicSeats(Node& seats, Match3::M3gameManager& manager);
// The floating messages, the rules and the result.
void AddClassicWindows(Node& root, Match3::M3UIManager& ui);

// For the persistent scene: the game's own scene loader and loading screen.
void AddClassicLoader(Node& root);

}  // namespace kelvor::scenes
