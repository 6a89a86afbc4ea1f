// KelvorCard: a card of the online match.
#pragma once

#include <string_view>
#include <vector>

#include "match_protocol/payloads.h"
#include "table/cards/playing_card.h"

namespace kelvor::KelvorMatch3MP {

// Gives the table's playing card a low-ace value and a record form for the match protocol, and
// names suits for the trace.
class KelvorCard : public table::PlayingCard {
 public:
  using PlayingCard::PlayingCard;
  KelvorCard(const PlayingCard& card) : PlayingCard(card) {}

  // The rank with the ace low.
  int KelvorCardValue() const { return KM3CardValue(); }
  void SetKelvorCardValue(int value) { SetKM3CardValue(value); }

  CardRecord ToRecord() const { return {static_cast<int>(GetCardType()), Value(), KelvorCardValue()}; }
};

using KelvorCards = std::vector<KelvorCard>;

constexpr std::string_view SuitName(rules::Card card) {
  // Indexed by the suit's enum value, so the order must match that numbering: value 2 gives HEART.
  constexpr std::string_view kNames[] = {"CLUB", "DIAMOND", "HEART", "SPADE"};
  return kNames[static_cast<int>(card.suit)];
}

}  // namespace kelvor::KelvorMatch3MP
