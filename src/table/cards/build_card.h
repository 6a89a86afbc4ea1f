// How the table's card objects are made.
#pragma once

#include "table/cards/card_data.h"

namespace kelvor::table {

// Face up in the middle of `parent`, in the simple style and with the back chosen in the store.
CardData& BuildCard(rules::Card card, Node& parent);
// From nothing to its full size.
Tween GrowIn(CardData& card, float seconds);

}  // namespace kelvor::table
