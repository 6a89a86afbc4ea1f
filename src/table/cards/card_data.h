// CardData: what a card object on the table is, where in a hand it lies, and how it follows the pointer.
#pragma once

#include "cardkit/cards/card_visual.h"
#include "rules/card.h"

namespace kelvor::table {

class CardData : public Component {
 public:
  static constexpr int kNotInHand = -1;
  static constexpr float kReturnSeconds = 0.5f;

  MORLAK_KIT::CardType CardType = MORLAK_KIT::CardType::NONE;
  // The rank with the ace low, and with the ace high.
  int KM3CardValue = 0;
  int ICardValue = 0;
  int indexInPlayerCardHolder = kNotInHand;
  // In world units.
  Vec2 dragOffset;

  rules::Card Card() const { return {static_cast<rules::Suit>(CardType), KM3CardValue}; }
  void SetCard(rules::Card card);
  MORLAK_KIT::CardVisual& CardVisual() const { return node().Require<MORLAK_KIT::CardVisual>(); }
  Node& RectTransform() const { return node(); }

  bool IsCardRevealed() const { return !CardVisual().Flipped(); }
  // Calls back at once for a card that shows its face already.
  void RevealCard(Action finishCallback, bool noAnimation);

  void CalculateDragOffset();
  void UpdateCardDragPos();
  // A lifted card is drawn over everything else on the table, a little larger and askew.
  void Lift();
  // Back in its own place in the drawing order, upright and at full size.
  void Lower();
  // Glides to its anchor, drawn over the table until it is there. It takes the place of an earlier glide.
  void GlideHome(float seconds, Action arrived = {});
  // The same, unless it is there already.
  void SendHome();

  // Removes the listeners of its clicks and drags.
  void ClearListeners();

 private:
  void Pose(float scale, float degrees, float seconds);

  Tween pose_;
  Tween glide_;
};

}  // namespace kelvor::table
