/*
 * Shuffles the deck's own list in place, moving pointers rather than cards.
 */
#include "cardkit/cards/deck.h"

#include "cardkit/cards/util.h"

namespace kelvor::MORLAK_KIT {

void Deck::ShuffleCards() { Util::Shuffle(cards); }

}  // namespace kelvor::MORLAK_KIT
