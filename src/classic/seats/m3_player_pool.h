// M3PlayerPool: a seat's hand. Between turns it holds four cards, one on each slot.
#pragma once

#include <map>
#include <optional>

#include "classic/types.h"
#include "platform/engine/scene/component.h"
#include "platform/tween/tween.h"

namespace kelvor::Match3 {

// The cards are children of the hand's parent, and lie on a slot when they have its local position.
class M3PlayerPool : public Component {
 public:
  Ref<Node> pos1, pos2, pos3, pos4;

  // Deals the first four cards.
  void Init(PLAYER_TYPE _pType, Node& _player);
  // Deals a card onto the first free slot, unless the hand is full.
  void IssueNewCard();

  // Settles every card that is off its slot: one over the board is played next to the cards there, and any
  // other slides back. `_finishCallBack` runs at once, or after the played card has been counted.
  void ResetCardPos(Action _finishCallBack);
  // Plays one of the person's cards on `cell`, or without one on the cell under it, and deals its
  // replacement.
  M3_CELLS LayOnTable(Node& card, std::optional<M3_CELLS> cell);
  // Takes a card out of both lists.
  M3_CARD TakeOut(const Node& card);

  // -1 for a card that is not in the hand.
  int GetCardIndex(const Node& _card) const;
  // None when all four are taken.
  Ref<Node> GetEmptyPos() const;
  bool IsPosEmpty(const Node& _seekPosTrans) const;
  bool IsCardNotInPos(const Node& _card) const;
  Ref<Node> GetPosByIndex(int index) const;

  void InActiveCards() { SetCardsDisabled(true); }
  void ActiveCards() { SetCardsDisabled(false); }

  // The same card has the same index in both.
  std::vector<Ref<Node>>& GetCards() { return cards; }
  CardList& GetM3_CARDs() { return m3_CARDs; }
  Ref<Node> GetPlayer() const { return player; }
  PLAYER_POOL_ALIGNMENT GetPlayerPoolAlignMent() const { return playerPoolAlignment; }
  void SetPlayerPoolAlignment(PLAYER_POOL_ALIGNMENT alignment) { playerPoolAlignment = alignment; }

 private:
  std::array<Ref<Node>, rules::kHandSize> Slots() const { return {pos1, pos2, pos3, pos4}; }
  void Deal(PLAYER_TYPE type, const Node& slot);
  void SlideBack(Node& card);
  void SetCardsDisabled(bool disabled);

  std::vector<Ref<Node>> cards;
  CardList m3_CARDs;
  // Each card's last slide back to a slot.
  std::map<const Node*, Tween> slides_;
  Ref<Node> player;
  PLAYER_POOL_ALIGNMENT playerPoolAlignment = PLAYER_POOL_ALIGNMENT::BOTTOM;
};

}  // namespace kelvor::Match3
