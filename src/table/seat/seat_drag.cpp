// The seat's drag and drop.
#include "table/cards/gestures.h"
#include "table/seat/seat.h"

namespace kelvor::table {

void Seat::AwaitDrop(Board& board, std::function<void(Move)> dropped) {
  // Keeps a second call from stacking handlers, which would report one drop twice.
  ClearHandListeners();
  const Ref<Board> target = board;
  for (const Ref<CardData>& card : m_AllCards) {
    MORLAK_KIT::CardVisual& visual = card->CardVisual();
    visual.OnBeginDragEvent.Add(this, [this, card] { OnCardDragStart(*card); });
    visual.OnDragEvent.Add(this, [this, card, target] { OnCardDrag(*card, *target); });
    visual.OnEndDragEvent.Add(this,
                              [this, card, target, dropped] { OnCardDragEnd(*card, *target, dropped); });
  }
}

void Seat::OnCardDragStart(CardData& card) {
  if (!canMoveCard) return;
  dragged_ = card;
  OnDragStarted();
  card.CalculateDragOffset();
  card.Lift();
}

void Seat::OnCardDrag(CardData& card, Board& board) {
  if (!canMoveCard) return;
  // A drag that began while the hand was closed picks its card up as soon as it may.
  if (dragged_ != &card) OnCardDragStart(card);
  card.UpdateCardDragPos();
  // With the card off the board no cell is named, so none stays lit from an earlier position.
  board.HighlightOnly(board.IsCardInside(card) ? board.GetNerestCell(card).Get() : nullptr,
                      ShinesUnderDrag());
}

void Seat::OnCardDragEnd(CardData& card, Board& board, std::function<void(Move)> dropped) {
  // Ends just the drag that was picked up. One cut short by ClearHandListeners finds dragged_ null
  // and does nothing.
  if (!canMoveCard || dragged_ != &card) return;
  dragged_ = nullptr;
  // Closes the hand while the drop is settled, so no other card can be lifted. A refused card
  // opens it again on arrival.
  canMoveCard = false;
  board.ResetCellsHighlight();

  // A card over the board still counts as outside when something covers the pointer.
  const bool inside = board.IsCardInside(card) && !IsCoveredUnderPointer(card.node());
  const Ref<Cell> cell = inside ? board.GetNerestCell(card) : nullptr;
  if (cell && AcceptsDrop(*cell)) {
    // Gone before the move is handed on, so no later drop can report another. `dropped` is this
    // call's own copy and outlives the listeners that captured it.
    ClearHandListeners();
    dropped({card, cell});
    return OnDragEnded(true, true);
  }
  const Callback<> back{this, [this, inside] {
                          canMoveCard = true;
                          OnDragEnded(inside, false);
                        }};
  card.GlideHome(CardData::kReturnSeconds, back);
}

void Seat::RestHand(Board& board) {
  canMoveCard = false;
  board.ResetCellsHighlight();
  ClearHandListeners();
  // This also replaces the glide of a refused card, whose arrival would open the hand again.
  for (const Ref<CardData>& card : m_AllCards) card->SendHome();
}

void Seat::ClearHandListeners() {
  dragged_ = nullptr;
  for (const Ref<CardData>& card : m_AllCards) card->ClearListeners();
}

}  // namespace kelvor::table
