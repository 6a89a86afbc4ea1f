/*
 * Fills the deck from the standard pack and draws from it at random positions. Each draw removes
 * its card through Take, so no card comes twice from one build.
 */
#include "table/cards/draw_deck.h"

#include "platform/engine/values/random.h"

namespace kelvor::table {

DrawDeck::CardList DrawDeck::ListOf(std::span<const rules::Card> cards) {
  CardList list;
  for (const rules::Card card : cards) list.push_back(std::make_shared<PlayingCard>(card));
  return list;
}

DrawDeck::CardList DrawDeck::Build() {
  Trace("Build()");
  return ListOf(rules::StandardPack());
}

void DrawDeck::ShuffleCards() {
  Random& random = Use<Random>();
  // With a start of 5, positions 5 down to 1 are swapped and later cards stay put; a start of 0
  // changes nothing.
  for (int i = random.Range(0, CardCount()); i >= 1; --i) Swap(i, random.Range(0, i));
}

PlayingCard DrawDeck::GetARandomCard() {
  Trace("GetARandomCard()");
  return Take(Use<Random>().Range(0, CardCount()));
}

std::vector<PlayingCard> DrawDeck::Get4RandomCards() {
  Trace("Get4RandomCards()");
  // The draws run from left to right. With three cards left the fourth throws, and the three are
  // already gone from the deck.
  return {GetARandomCard(), GetARandomCard(), GetARandomCard(), GetARandomCard()};
}

PlayingCard DrawDeck::Take(int index) {
  // Copied before the erase, which may free the card. A card of another type throws std::bad_cast.
  const PlayingCard card = dynamic_cast<const PlayingCard&>(*Cards().at(index));
  Cards().erase(Cards().begin() + index);
  return card;
}

}  // namespace kelvor::table
