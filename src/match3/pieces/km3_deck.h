// KM3Deck: the game's one pack. In the first game it lies in the tutorial's order and is dealt from the top.
#pragma once

#include "table/cards/draw_deck.h"

namespace kelvor::KelvorMatch3 {

class KM3Deck : public table::DrawDeck {
 public:
  // Set before Init.
  bool firsttime = false;

  static CardList TutDeck();

  void ShuffleCards() override;
  table::PlayingCard GetARandomCard() override { return firsttime ? Take(0) : DrawDeck::GetARandomCard(); }

 protected:
  CardList Build() override { return firsttime ? TutDeck() : DrawDeck::Build(); }
  void Trace(const std::string& operation) const override;
};

}  // namespace kelvor::KelvorMatch3
