// CardBuilder: the one factory of card objects.
#pragma once

#include <string_view>
#include <vector>

#include "cardkit/cards/card_visual.h"
#include "platform/engine/core/single_instance.h"

namespace kelvor::MORLAK_KIT {

// The pictures that make up the faces.
struct CardPictures {
  Sprite m_Icon_Club, m_Icon_Diamond, m_Icon_Heart, m_Icon_Spade;
  Sprite m_Image_King, m_Image_Queen, m_Image_Jack, m_Image_Jocker;
  // Optional: for clubs and spades, so that a picture's colour never contradicts its suit.
  Sprite blackKing, blackQueen, blackJack;

  // Throws std::out_of_range for a value that is no card's.
  void SetupCard(CardVisual& cardVisual, const ICard& card, const Sprite& back) const;
};

class CardBuilder : public Component, public CardPictures, public SingleInstance<CardBuilder> {
 public:
  static constexpr std::string_view CARD_FRONT_STYLE_INDEX = "CardFrontStyleIndex";
  static constexpr std::string_view CARD_BACK_STYLE_INDEX = "CardBackStyleIndex";

  // Each template puts a CardVisual on its object. The two preference keys choose from these lists.
  std::vector<Template> m_CardPrefabs;
  std::vector<Sprite> m_CardBackImages;

  // A face-up card in the DETAILED style, named as by CardName.
  Node& BuildCard(const ICard& card, Node& parent) const;
  Node& BuildCard(const ICard& card) const { return BuildCard(card, node()); }

 private:
  void OnWake() override;

  Template cardPrefab;
  Sprite cardBackImage;
};

}  // namespace kelvor::MORLAK_KIT
