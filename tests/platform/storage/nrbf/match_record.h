// A record that uses every kind of member, for the tests and the fuzzer.
#pragma once

#include "platform/storage/nrbf/nrbf.h"

namespace kelvor::nrbf {

// Models a card match whose members cover an enum, a map, a base class pointer, lists, nested
// arrays and records of its own type. Each Fields hands its members, with their stored names, to
// whatever visitor it is given.
enum class Suit { Club, Heart };
template <>
inline constexpr ClassName kClassOf<Suit>{"Table.Suit", "cards"};

struct Piece {
  static constexpr ClassName kClass{"Table.IPiece", "cards"};
  virtual ~Piece() = default;
  virtual int Worth() const = 0;
};

struct PlayingCard : Piece {
  static constexpr ClassName kClass{"Table.Card", "game"};
  Suit suit = Suit::Club;
  int rank = 0;
  int Worth() const override { return rank; }
  void Fields(auto& field) { field("suit", suit)("rank", rank); }
};

struct MatchRecord {
  static constexpr ClassName kClass{"Table.Match", "game"};
  std::map<int, std::vector<std::shared_ptr<Piece>>> hands;
  std::vector<MatchRecord> earlier;
  std::vector<std::string> names;
  std::vector<bool> ready;
  Array<Array<std::int64_t>> scores;
  void Fields(auto& field) {
    field("hands", hands)("earlier", earlier)("names", names)("ready", ready)("scores", scores);
  }
};

// Hands point to Piece, so the concrete card class has to be registered; reading SomeMatch without
// it throws.
inline Subtypes WithCards() { return Subtypes().Add<Piece, PlayingCard>(); }

inline MatchRecord SomeMatch() {
  const auto queen = std::make_shared<PlayingCard>();
  queen->suit = Suit::Heart;
  queen->rank = 12;
  // One queen lies in hands 0 and 3 to show sharing, beside a null and an empty hand. 1LL << 40
  // needs more than 32 bits.
  return {.hands = {{0, {queen, nullptr}}, {1, {}}, {3, {queen}}},
          .earlier = {MatchRecord{.names = {"first"}}},
          .names = {"Zoë", "", "Zoë"},
          .ready = {true, false},
          .scores = {{-1, 1LL << 40}, {}}};
}

}  // namespace kelvor::nrbf
