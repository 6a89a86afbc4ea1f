/*
 * Builds card objects from a template and a set of pictures. On waking, two stored preferences
 * choose the template and the back, and BuildCard uses that choice for its cards, so a preference
 * changed later has no effect on them. SetupCard picks the suit icon and middle picture and hands
 * them to the card's Init.
 */
#include "cardkit/cards/card_builder.h"

#include <stdexcept>

#include "platform/engine/core/log.h"
#include "platform/storage/preferences.h"

namespace kelvor::MORLAK_KIT {
namespace {

template <class T>
const T& Chosen(const std::vector<T>& styles, std::string_view key) {
  const int index = Use<Preferences>().GetInt(key);
  // With three styles a stored 3 or -1 is logged and gives the first style.
  if (index >= 0 && index < std::ssize(styles)) return styles[index];
  Log::Error("{} is {}, but there are only {} styles; using the first", key, index, styles.size());
  // An empty list has no first style, and at() then throws std::out_of_range.
  return styles.at(0);
}

Sprite SuitIcon(const CardPictures& pictures, CardType type) {
  switch (type) {
    case CardType::CLUB:
      return pictures.m_Icon_Club;
    case CardType::DIAMOND:
      return pictures.m_Icon_Diamond;
    case CardType::HEART:
      return pictures.m_Icon_Heart;
    case CardType::SPADE:
      return pictures.m_Icon_Spade;
    default:
      // A card without a suit gets no icon, and CardVisual switches off an image that has none.
      return nullptr;
  }
}

Sprite MiddlePicture(const CardPictures& pictures, const ICard& card) {
  const auto bySuit = [&](const Sprite& usual, const Sprite& black) {
    // The black picture is optional: without blackJack, the jack of spades shows the same picture
    // as the jack of hearts.
    return black && IsBlack(card.GetCardType()) ? black : usual;
  };
  switch (card.Value()) {
    case kJoker:
      return pictures.m_Image_Jocker;
    case kJack:
      return bySuit(pictures.m_Image_Jack, pictures.blackJack);
    case kQueen:
      return bySuit(pictures.m_Image_Queen, pictures.blackQueen);
    case kKing:
      return bySuit(pictures.m_Image_King, pictures.blackKing);
    default:
      // The court cards are handled above, so this leaves 2 to 10 and the ace, for which
      // CardVisual puts the suit icon in the middle. A value such as 1 or 15 throws.
      if (card.Value() >= 2 && card.Value() <= kAce) return nullptr;
      throw std::out_of_range(fmt::format("There is no card of value {}", card.Value()));
  }
}

}  // namespace

void CardPictures::SetupCard(CardVisual& cardVisual, const ICard& card, const Sprite& back) const {
  // The pictures are chosen before Init is entered, so a bad value throws here with the visual
  // still untouched.
  cardVisual.Init(card.Value(), card.GetCardType(), SuitIcon(*this, card.GetCardType()),
                  MiddlePicture(*this, card), back);
}

void CardBuilder::OnWake() {
  BecomeInstance();
  cardPrefab = Chosen(m_CardPrefabs, CARD_FRONT_STYLE_INDEX);
  cardBackImage = Chosen(m_CardBackImages, CARD_BACK_STYLE_INDEX);
}

Node& CardBuilder::BuildCard(const ICard& card, Node& parent) const {
  Node& copy = parent.Instantiate(cardPrefab);
  SetupCard(copy.Require<CardVisual>(), card, cardBackImage);
  return copy.SetName(CardName(card));
}

}  // namespace kelvor::MORLAK_KIT
