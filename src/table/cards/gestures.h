// What the games' drag inputs do alike with a card under the pointer.
#pragma once

#include "cardkit/cards/card_visual.h"

namespace kelvor::table {

// From the card's middle to the pointer as a drag begins, in world units. A quick flick has left the card by
// the time it counts as a drag; it holds the card by the middle, so that the card does not trail behind.
Vec2 GripOn(const Node& card);

// Whether something drawn over the card, such as a question and its scrim, takes the pointer where it is now.
// A card let go there goes back to its hand: the player did not see where it went.
bool IsCoveredUnderPointer(const Node& card);

// Removes the listeners of its clicks and drags.
void ClearGestureListeners(MORLAK_KIT::CardVisual& view);

}  // namespace kelvor::table
