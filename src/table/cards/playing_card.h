// PlayingCard: a card record for the kit that also knows its rank with the ace low.
#pragma once

#include "cardkit/cards/card.h"
#include "rules/card.h"

namespace kelvor::table {

class PlayingCard : public MORLAK_KIT::PlainCard {
 public:
  explicit PlayingCard(rules::Card card = {})
      : PlainCard(static_cast<MORLAK_KIT::CardType>(card.suit), card.FaceValue()), lowValue_(card.rank) {}

  int KM3CardValue() const { return lowValue_; }
  void SetKM3CardValue(int value) { lowValue_ = value; }
  rules::Card Card() const { return {static_cast<rules::Suit>(GetCardType()), lowValue_}; }

 private:
  int lowValue_;
};

}  // namespace kelvor::table
