// DrawDeck: the standard pack, from which each draw takes a card at a random position.
#pragma once

#include <span>
#include <string>

#include "cardkit/cards/deck.h"
#include "table/cards/playing_card.h"

namespace kelvor::table {

class DrawDeck : public MORLAK_KIT::Deck {
 public:
  // Mixes only the cards up to a random position.
  void ShuffleCards() override;
  // Both throw std::out_of_range when the deck runs out.
  virtual PlayingCard GetARandomCard();
  std::vector<PlayingCard> Get4RandomCards();
  int CardCount() { return static_cast<int>(Cards().size()); }

 protected:
  static CardList ListOf(std::span<const rules::Card> cards);

  CardList Build() override;
  PlayingCard Take(int index);
  // For the game's console.
  virtual void Trace(const std::string& operation) const = 0;
};

}  // namespace kelvor::table
