/*
 * Turns a card's value and suit into its rank text and its object's name.
 */
#include "cardkit/cards/card.h"

#include <stdexcept>

namespace kelvor::MORLAK_KIT {

std::string RankText(int value) {
  if (value == kJoker) return " ";
  if (value >= 2 && value <= 10) return std::to_string(value);
  // A jack gives index 0 and "J", an ace 14 - 11 = 3 and "A".
  if (value >= kJack && value <= kAce) return {"JQKA"[value - kJack]};
  throw std::invalid_argument("Card's value is invalid");
}

std::string CardName(const ICard& card) {
  if (card.Value() == kJoker) return "card joker";
  const int suit = static_cast<int>(card.GetCardType());
  std::string name = "card " + RankText(card.Value());
  // NONE is -1 and adds no letter, so a queen without a suit is "card Q".
  if (suit >= 0 && suit < 4) name += "CDHS"[suit];
  return name;
}

}  // namespace kelvor::MORLAK_KIT
