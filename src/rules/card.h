// A playing card as the rules see it: a suit and a rank with the ace low.
#pragma once

#include <array>
#include <cstdint>

namespace kelvor::rules {

// The same numbers as the card kit's suits.
enum class Suit : std::uint8_t { Club, Diamond, Heart, Spade };

inline constexpr int kAce = 1, kJack = 11, kQueen = 12, kKing = 13;
inline constexpr int kHighAce = 14;
inline constexpr int kPackSize = 52;
inline constexpr int kHandSize = 4;

struct Card {
  constexpr Card() = default;
  constexpr Card(Suit suit, int rank) : suit(suit), rank(static_cast<std::uint8_t>(rank)) {}

  // The rank with the ace high, which is what a card's face is drawn from.
  constexpr int FaceValue() const { return rank == kAce ? kHighAce : rank; }
  bool operator==(const Card&) const = default;

  Suit suit = Suit::Club;
  std::uint8_t rank = kAce;
};

// Clubs, diamonds, hearts, spades; ace to king within each.
constexpr std::array<Card, kPackSize> StandardPack() {
  std::array<Card, kPackSize> pack;
  for (int i = 0; i < kPackSize; ++i) pack[i] = Card(static_cast<Suit>(i / kKing), i % kKing + kAce);
  return pack;
}

}  // namespace kelvor::rules
