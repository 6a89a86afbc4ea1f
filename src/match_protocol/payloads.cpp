/*
 * Converts match records to and from JSON text. One Describe overload per record names its keys,
 * and the JSON helpers use it for writing as well as reading, so both directions share one list.
 * CardRecord also checks that its numbers form a real card before handing one to the rules.
 */
#include "match_protocol/payloads.h"

#include "platform/rooms/wire/strict_json.h"

namespace kelvor::KelvorMatch3MP {

namespace json = rooms::json;

CardRecord CardRecord::Of(rules::Card card) {
  // The rank travels in two scales: an ace of spades becomes {3, 14, 1}, a king of spades {3, 13,
  // 13}.
  return {static_cast<int>(card.suit), card.FaceValue(), card.rank};
}

std::optional<rules::Card> CardRecord::ToCard() const {
  // The ranges are tested before the cast, so that no Card is built from a number outside the
  // pack.
  if (CardType < 0 || CardType > static_cast<int>(rules::Suit::Spade)) return std::nullopt;
  if (KelvorCardValue < rules::kAce || KelvorCardValue > rules::kKing) return std::nullopt;
  const rules::Card card(static_cast<rules::Suit>(CardType), KelvorCardValue);
  // The two rank fields must agree: {3, 14, 1} is the ace of spades, while {3, 1, 1} gives none.
  return card.FaceValue() == Value ? std::optional(card) : std::nullopt;
}

// The quoted keys are the format on the wire. Both ends of a match must use the same ones, because
// a key that is not found just leaves its field at the default.
void Describe(auto& field, CardRecord& card) {
  field("CardType", card.CardType);
  field("Value", card.Value);
  field("KelvorCardValue", card.KelvorCardValue);
}

void Describe(auto& field, StartTimerData& data) { field("PlayerIndex", data.PlayerIndex); }

void Describe(auto& field, MoveData& data) {
  field("PlayerIndex", data.PlayerIndex);
  field("CardIndex", data.CardIndex);
  field("BoardCol", data.BoardCol);
  field("BoardRow", data.BoardRow);
  // Nullable because a move may carry no card; Card is then an empty optional.
  field.Nullable("Card", data.Card);
}

void Describe(auto& field, MoveEndData& data) { field("PlayerIndex", data.PlayerIndex); }

void Describe(auto& field, ToggleData& data) {
  field("PlayerIndex", data.PlayerIndex);
  field("AllPlayerScores", data.AllPlayerScores);
}

void Describe(auto& field, HaltData& data) {
  field("disconnectedPlayerIdx", data.disconnectedPlayerIdx);
  field("playerScores", data.playerScores);
}

void Describe(auto& field, GameEnd& data) { field("playerScores", data.playerScores); }

std::string Serialize(const Deal& deal) { return json::TextOf(deal); }
std::string StartTimerData::GetSerializedString() const { return json::TextOf(*this); }
std::string MoveData::GetSerializedString() const { return json::TextOf(*this); }
std::string MoveEndData::GetSerializedString() const { return json::TextOf(*this); }
std::string ToggleData::GetSerializedString() const { return json::TextOf(*this); }
std::string HaltData::GetSerializedString() const { return json::TextOf(*this); }
std::string GameEnd::GetSerializedString() const { return json::TextOf(*this); }

template <class Payload>
std::optional<Payload> Parse(std::string_view text) {
  // Starts from the record's defaults, which is what a missing key leaves behind. A failed decode
  // discards the whole payload, so callers never see a half-filled one.
  Payload payload;
  if (!json::Decode(text, payload)) return std::nullopt;
  return payload;
}

// The template's body is visible only in this source file, so each payload type needs its
// instantiation here. A new record without one compiles at its callers but fails to link.
template std::optional<Deal> Parse(std::string_view);
template std::optional<StartTimerData> Parse(std::string_view);
template std::optional<MoveData> Parse(std::string_view);
template std::optional<MoveEndData> Parse(std::string_view);
template std::optional<ToggleData> Parse(std::string_view);
template std::optional<HaltData> Parse(std::string_view);
template std::optional<GameEnd> Parse(std::string_view);

}  // namespace kelvor::KelvorMatch3MP
