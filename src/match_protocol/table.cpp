/*
 * Keeps a match's state by positions in the dealt pack: the start cards come first, then one equal
 * slice a seat. Hands hold slice positions, which CardOf turns into cards. A move should pass
 * IsLegal before Play, which places the card, scores it and draws the next.
 */
#include "match_protocol/table.h"

namespace kelvor::KelvorMatch3MP {
namespace {

constexpr int kStartCards = rules::kStartCells.size();

}  // namespace

Table::Table(const Pack& pack, int seats) : pack(pack), scores(seats) {
  for (int i = 0; i < kStartCards; ++i) board.Place(rules::kStartCells[i], pack[i]);
  for (int seat = 0; seat < seats; ++seat) {
    for (int i = 0; i < rules::kHandSize; ++i) Draw(seat);
  }
}

bool Table::IsPlayedOut() const {
  return board.IsFull() || std::ranges::all_of(hands, [](const auto& hand) { return hand.empty(); });
}

bool Table::IsLegal(const MoveData& move) const {
  const int seat = move.PlayerIndex;
  // The order matters: the seat is checked before it indexes hands, and the card must be held
  // before CardOf looks it up. A time-out's index of -1 is never in a hand, so it is not legal.
  return seat >= 0 && seat < Seats() && hands[seat].contains(move.CardIndex) &&
         move.Card == CardRecord::Of(CardOf(seat, move.CardIndex)) &&
         board.IsFree({move.BoardRow, move.BoardCol});
}

void Table::Play(const MoveData& move) {
  const int seat = move.PlayerIndex;
  const rules::Cell cell{move.BoardRow, move.BoardCol};
  board.Place(cell, CardOf(seat, move.CardIndex));
  // Scored after the card is placed, so that the lines through the cell include it.
  scores[seat] += rules::PlacementPoints(board.LinesThrough(cell));
  hands[seat].remove(move.CardIndex);
  Draw(seat);
}

int Table::SliceSize() const { return (rules::kPackSize - kStartCards) / Seats(); }

rules::Card Table::CardOf(int seat, int cardIndex) const {
  // With two seats a slice is (52 - 4) / 2 = 24 cards, so seat 1's card 3 is pack[4 + 24 + 3], or
  // pack[31].
  return pack[kStartCards + seat * SliceSize() + cardIndex];
}

rules::FixedList<rules::Card, rules::kHandSize> Table::HandCards(int seat) const {
  rules::FixedList<rules::Card, rules::kHandSize> cards;
  for (int cardIndex : hands[seat]) cards.push_back(CardOf(seat, cardIndex));
  return cards;
}

MoveData Table::MoveOf(int seat, const rules::Move& choice) const {
  MoveData move;
  move.PlayerIndex = seat;
  // The chosen handIndex counts within the hand, whereas CardIndex counts within the slice.
  // HandCards keeps the hand's order, so the lookup finds the same card.
  move.CardIndex = hands[seat][choice.handIndex];
  move.BoardCol = choice.cell.column;
  move.BoardRow = choice.cell.row;
  move.Card = CardRecord::Of(CardOf(seat, move.CardIndex));
  return move;
}

void Table::Draw(int seat) {
  // Once the slice is used up nothing is drawn and the hand shrinks with each play, which is how
  // IsPlayedOut can find every hand empty.
  if (drawn[seat] < SliceSize()) hands[seat].push_back(drawn[seat]++);
}

}  // namespace kelvor::KelvorMatch3MP
