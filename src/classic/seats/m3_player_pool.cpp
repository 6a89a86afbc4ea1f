/*
 * Keeps a hand as two parallel lists, the card nodes and their records, and derives from positions
 * which slots are free. Cards come in through Deal and leave through TakeOut, which keeps the
 * lists in step. ResetCardPos settles cards that are off their slots: it either slides them back
 * or lays them on the board and has the seat count them.
 */
#include "classic/seats/m3_player_pool.h"

#include <algorithm>

#include "cardkit/cards/card_visual.h"
#include "classic/cards/m3_deck.h"
#include "classic/m3_diagnostics.h"
#include "classic/seats/m3_input_manager.h"
#include "classic/seats/m3_player.h"

namespace kelvor::Match3 {
namespace {

using MORLAK_KIT::CardVisual;

constexpr float kSlideBackSeconds = M3Globals::CARD_PASS_TIME / 3;

bool LiesOn(const Node& card, const Node& slot) {
  constexpr float kSamePlace = 0.00001f;
  // The tolerance absorbs rounding. A card 0.001 away from a slot already counts as off it.
  return Distance(card.LocalPosition(), slot.LocalPosition()) < kSamePlace;
}

}  // namespace

void M3PlayerPool::Init(PLAYER_TYPE _pType, Node& _player) {
  player = _player;
  for (const Ref<Node>& slot : Slots()) Deal(_pType, *slot);
  InActiveCards();
}

void M3PlayerPool::IssueNewCard() {
  // Below this limit a slot is always free for GetEmptyPos: three cards can cover at most three of
  // the four.
  if (std::ssize(cards) >= rules::kHandSize) return;
  Deal(player->Require<M3Player>().GetPlayerType(), *GetEmptyPos());
  // Locks the whole hand, not just the new card, until GrantPlayable unlocks it.
  InActiveCards();
}

void M3PlayerPool::Deal(PLAYER_TYPE type, const Node& slot) {
  M3Deck::instance()->IssueACard(type, &m3_CARDs, &cards, *node().Parent(), slot.LocalPosition(), this);
}

void M3PlayerPool::ResetCardPos(Action _finishCallBack) {
  const M3Table& table = *M3Table::instance();
  // A copy, as playing a card changes the list.
  for (const Ref<Node>& card : std::vector(cards)) {
    // A refused card may cross the board on its way back, and is not played for that.
    if (!IsCardNotInPos(*card) || slides_[card.Get()].IsPlaying()) continue;
    if (!table.IsPosInFrameArea(card->Position())) {
      SlideBack(*card);
      continue;
    }
    const M3_CELLS cell = LayOnTable(*card, table.GetNerestHigherPriorityRowColumn(card->Position()));
    // The exchange gives the callback to the first card played and empties it here, so neither a
    // second card nor the last line can run it again.
    player->Require<M3Player>().StopLoading(cell, /*_check_dir=*/true, false, /*_forceCheckDir=*/true,
                                            std::exchange(_finishCallBack, nullptr));
    M3InputManager::instance()->ResetPrevCellGlow();
  }
  CallIfSet(_finishCallBack);
}

void M3PlayerPool::SlideBack(Node& card) {
  // Otherwise an earlier movement would go on pulling the card along with the new one.
  tween::KillByTarget(card);
  slides_[&card] = tween::MoveLocal(this, card, GetEmptyPos()->LocalPosition(), kSlideBackSeconds);
  slides_[&card].OnComplete([this, &card] {
    // A slot is still free only if another card moved meanwhile, and that one may have taken this card's.
    if (const Ref<Node> slot = GetEmptyPos()) card.SetLocalPosition(slot->LocalPosition());
  });
}

M3_CELLS M3PlayerPool::LayOnTable(Node& card, std::optional<M3_CELLS> cell) {
  M3Console::Bingo();
  // Without a cell the default one only fills the argument, and the flag tells the table so.
  const M3_CELLS used = M3Table::instance()->AddCardToTable(card, TakeOut(card), {},
                                                            cell.value_or(M3_CELLS{}), cell.has_value());
  M3Globals::ResetCardVisualCallback(card.Require<CardVisual>());
  // Must follow TakeOut, since a hand that still counted four cards would get no replacement.
  IssueNewCard();
  return used;
}

M3_CARD M3PlayerPool::TakeOut(const Node& card) {
  const int index = GetCardIndex(card);
  // For a card that is not in the hand the index is -1, and at() throws before either list is
  // changed.
  const M3_CARD record = m3_CARDs.at(index);
  m3_CARDs.erase(m3_CARDs.begin() + index);
  cards.erase(cards.begin() + index);
  return record;
}

int M3PlayerPool::GetCardIndex(const Node& _card) const {
  // Compares addresses, so it finds this very node and not one with an equal card.
  const auto found = std::ranges::find(cards, &_card, &Ref<Node>::Get);
  return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

Ref<Node> M3PlayerPool::GetEmptyPos() const {
  for (const Ref<Node>& slot : Slots()) {
    if (IsPosEmpty(*slot)) return slot;
  }
  return nullptr;
}

bool M3PlayerPool::IsPosEmpty(const Node& _seekPosTrans) const {
  // With no cards left, every slot counts as empty.
  return std::ranges::none_of(cards, [&](const Ref<Node>& card) { return LiesOn(*card, _seekPosTrans); });
}

bool M3PlayerPool::IsCardNotInPos(const Node& _card) const {
  return std::ranges::none_of(Slots(), [&](const Ref<Node>& slot) { return LiesOn(_card, *slot); });
}

Ref<Node> M3PlayerPool::GetPosByIndex(int index) const {
  return index >= 0 && index < rules::kHandSize ? Slots()[index] : nullptr;
}

void M3PlayerPool::SetCardsDisabled(bool disabled) {
  for (const Ref<Node>& card : cards) card->Require<CardVisual>().SetDisabled(disabled);
}

}  // namespace kelvor::Match3
