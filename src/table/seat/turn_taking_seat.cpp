/*
 * Runs a turn from the ring's start to the callback. TakeTurn opens the hand,
 * GetCardAndDesiredCell waits for a drag or a computed move, and Play shows that move and refills
 * the hand. Play stops the ring before anything else, so the turn ends by the move or by the
 * timeout, not by both.
 */
#include "table/seat/turn_taking_seat.h"

#include "platform/engine/values/random.h"
#include "table/seat/move_show.h"

namespace kelvor::table {
namespace {

constexpr int kLeastExtraThought = 2;
constexpr int kMostExtraThought = 3;

}  // namespace

void TurnTakingSeat::OnStart() {
  SetCardHolderAlignment(m_CardHolderAlignment);
  SetScore(0);
}

CardData& TurnTakingSeat::DealForControl(int anchorIndex, rules::Card card) {
  const bool computer = ControlledBy() == Control::Computer;
  CardData& dealt = DealCard(anchorIndex, card, computer && !PlayerCardDebugging);
  if (computer) dealt.CardVisual().SetDisabled(true, {});
  return dealt;
}

void TurnTakingSeat::TakeTurn(Board& board, Action finishCallback, Ease ringEase) {
  // Copies finishCallback, since the original is moved away below.
  const auto timeOut = [this, board = Ref<Board>(board), finishCallback] {
    RestHand(*board);
    CallIfSet(finishCallback);
  };
  StartTurnRing(timeOut, ringEase);
  canMoveCard = true;
  GetCardAndDesiredCell(board, std::move(finishCallback));
}

void TurnTakingSeat::GetCardAndDesiredCell(Ref<Board> board, Action finishCallback) {
  // On a full board no move is sought, and the ring running out ends the turn. An empty move has
  // the same result.
  if (board->IsBoardFull()) return;
  const auto play = [this, board, finishCallback](Move move) {
    if (move) StartRoutine(Play(board, move, finishCallback));
  };
  if (ControlledBy() == Control::Player) AwaitDrop(*board, play);
  if (ControlledBy() == Control::Computer) {
    // The + 1 lets three be drawn too: with a decisionDuration of 0.5 the wait is 2.5 or 3.5
    // seconds.
    const int extra = Use<Random>().Range(kLeastExtraThought, kMostExtraThought + 1);
    Delay(decisionDuration + extra, [this, board, play] { play(FromAI(*board)); });
  }
}

Routine TurnTakingSeat::Play(Ref<Board> board, Move move, Action finishCallback) {
  StopTurnRing();
  // Kept for Refill, because the card forgets its anchor here.
  const int anchorIndex = TakeFromHand(*move.card);
  Routine show = PlaceAndScore({.owner = this,
                                .board = board,
                                .ui = uIManager,
                                .move = move,
                                .isLocalPlayer = ControlledBy() == Control::Player,
                                .scored = [this](int points) { OnScored(points); }});
  co_await show;
  Refill(anchorIndex);
  CallIfSet(finishCallback);
}

}  // namespace kelvor::table
