// A card of the classic game as the card kit takes it, and the making of its view.
#pragma once

#include "classic/m3_globals.h"

namespace kelvor::Match3 {

class M3GenericCards : public MORLAK_KIT::PlainCard {
 public:
  M3GenericCards() : PlainCard(MORLAK_KIT::CardType::CLUB, 0) {}
  explicit M3GenericCards(M3_CARD card)
      : PlainCard(M3Globals::GetCardTypeByEnumCardType(card.type),
                  M3Globals::GetCardValueByCardsEnum(card.value)) {}
};

// Builds one view. The view belongs to the scene, so the holder can be dropped once `cardObj` is taken.
class M3Card {
 public:
  M3Card(M3GenericCards card, Node& parent, Vec2 startPos, bool assignInputCallback, bool revealed,
         Ref<M3PlayerPool> playerPool);

  // With `noMove`, `start` is the view's place under `parent`; without, it is the world point from which the
  // view flies to the parent's origin. With `fastFlip` it stays face up.
  Node& BuildNewCard(const MORLAK_KIT::ICard& shown, Vec2 start, Node& parent, Action moveFinishCallback,
                     bool assignInputCallback, bool noMove, bool fastFlip, bool makeTopChild,
                     Ref<M3PlayerPool> playerPool) const;

  float cardPassSpeed = 1;
  float cardSize = M3Globals::CARD_SIZE;
  M3GenericCards card;
  Ref<Node> cardObj;
};

}  // namespace kelvor::Match3
