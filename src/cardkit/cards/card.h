// ICard: a playing card as the kit sees it. Each game's card record implements it.
#pragma once

#include <string>

namespace kelvor::MORLAK_KIT {

enum class CardType { NONE = -1, CLUB, DIAMOND, HEART, SPADE };

// SIMPLE has one middle picture; DETAILED has a pattern of pips on the values 2 to 10.
enum class CardStyle { SIMPLE, DETAILED };

// The values besides 2 to 10. There is no 1.
inline constexpr int kJoker = 0, kJack = 11, kQueen = 12, kKing = 13, kAce = 14;

class ICard {
 public:
  virtual ~ICard() = default;
  virtual CardType GetCardType() const = 0;
  virtual void SetCardType(CardType type) = 0;
  virtual int Value() const = 0;
  virtual void SetValue(int value) = 0;
};

// A card that is nothing more, and a base for records that add to it.
class PlainCard : public ICard {
 public:
  explicit PlainCard(CardType type = CardType::NONE, int value = kJoker) : type_(type), value_(value) {}

  CardType GetCardType() const override { return type_; }
  void SetCardType(CardType type) override { type_ = type; }
  int Value() const override { return value_; }
  void SetValue(int value) override { value_ = value; }

 private:
  CardType type_;
  int value_;
};

inline bool IsBlack(CardType type) { return type == CardType::CLUB || type == CardType::SPADE; }
// "2" to "10", "J", "Q", "K", "A", and a blank for the joker. Throws std::invalid_argument for any other
// value.
std::string RankText(int value);
// The name of a card's object: "card QH", "card 10S", "card joker".
std::string CardName(const ICard& card);

}  // namespace kelvor::MORLAK_KIT
