// How cards look, and the card builder of a game scene.
#pragma once

#include "cardkit/cards/card_builder.h"

namespace kelvor::scenes {

// Adds a game's own view, and whatever else its cards carry, to a card's object.
using AddCardView = std::function<MORLAK_KIT::CardVisual&(Node& card)>;

// Without `addView` the cards carry a plain CardVisual.
MORLAK_KIT::CardBuilder& AddCardBuilder(Node& parent, const AddCardView& addView = {});

// A card that is only a picture, in the SIMPLE style: for rules and the like. It needs no builder.
Node& AddCardPicture(Node& parent, MORLAK_KIT::CardType suit, int value);

}  // namespace kelvor::scenes
