// The JSON records that match events carry. Every player index is a seat index, and a list of scores has one
// entry a seat.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/card.h"

namespace kelvor::KelvorMatch3MP {

// The fields of a KelvorCard as they travel. The card itself belongs to the game, with the card kit.
struct CardRecord {
  static CardRecord Of(rules::Card card);
  // None unless the three fields name one card of the pack.
  std::optional<rules::Card> ToCard() const;
  bool operator==(const CardRecord&) const = default;

  int CardType = 0;         // Club 0, diamond 1, heart 2, spade 3.
  int Value = 0;            // Ace 14.
  int KelvorCardValue = 0;  // Ace 1.
};

// The content of CARD_DIST.
using Deal = std::vector<CardRecord>;
std::string Serialize(const Deal& deal);

class IData {
 public:
  // A parameter table with the record's JSON text under key 0.
  virtual std::map<std::uint8_t, std::string> GetSerializedData() const {
    return {{0, GetSerializedString()}};
  }
  virtual std::string GetSerializedString() const = 0;

 protected:
  ~IData() = default;
};

struct StartTimerData final : IData {
  explicit StartTimerData(int seat = 0) : PlayerIndex(seat) {}
  std::string GetSerializedString() const override;

  int PlayerIndex;
};

// The CardIndex with which the server times a turn out.
inline constexpr int kTimedOutCardIndex = -1;

struct MoveData final : IData {
  std::string GetSerializedString() const override;

  int PlayerIndex = 0;
  int CardIndex = 0;  // The card's position in its seat's slice of the deal.
  int BoardCol = 0;
  int BoardRow = 0;
  std::optional<CardRecord> Card;
};

struct MoveEndData final : IData {
  explicit MoveEndData(int seat = 0) : PlayerIndex(seat) {}
  std::string GetSerializedString() const override;

  int PlayerIndex;
};

struct ToggleData final : IData {
  std::string GetSerializedString() const override;

  int PlayerIndex = 0;
  std::vector<int> AllPlayerScores;
};

struct HaltData final : IData {
  std::string GetSerializedString() const override;

  int disconnectedPlayerIdx = 0;
  std::vector<int> playerScores;
};

struct GameEnd final : IData {
  std::string GetSerializedString() const override;

  std::vector<int> playerScores;
};

// For a Deal and each record above. None for text that is not such a record; a missing key leaves its field
// 0, none or empty. Whether the numbers make sense in the match is for the caller to check.
template <class Payload>
std::optional<Payload> Parse(std::string_view text);

}  // namespace kelvor::KelvorMatch3MP
