/*
 * Turns the tutorial's text into cards and, while firsttime is set, skips the shuffle so that
 * their order lasts until they are dealt.
 */
#include "match3/pieces/km3_deck.h"

#include "match3/km3_console.h"
#include "match3/tutorial_script.h"

namespace kelvor::KelvorMatch3 {

KM3Deck::CardList KM3Deck::TutDeck() {
  constexpr std::string_view kRanks = "A23456789TJQK", kSuits = "CDHS";
  constexpr std::size_t kStride = 3;
  std::vector<rules::Card> cards;
  // A card takes three characters: rank, suit, space. "KH " gives kAce + 12 and suit 2, a heart.
  for (std::size_t i = 0; i < tutorial::kDeckOrder.size(); i += kStride) {
    cards.emplace_back(static_cast<rules::Suit>(kSuits.find(tutorial::kDeckOrder[i + 1])),
                       rules::kAce + static_cast<int>(kRanks.find(tutorial::kDeckOrder[i])));
  }
  return ListOf(cards);
}

void KM3Deck::ShuffleCards() {
  if (!firsttime) DrawDeck::ShuffleCards();
}

void KM3Deck::Trace(const std::string& operation) const { KM3Console::Out("KM3Deck", operation); }

}  // namespace kelvor::KelvorMatch3
