/*
 * Runs a round as a chain of callbacks. Each seat in turn is asked for its cards, and its answer
 * is stored in the current record and brings up the next seat, until handCount reaches the number
 * of seats. Then the winner is recorded, the table is cleared in two steps, a pulse and a sweep,
 * and the finished record goes to the round callback. Init has to come before StartRound, and
 * again after ResetRound, which drops that callback.
 */
#include "cardkit/tricks/flow/round.h"

#include "cardkit/tricks/pool/card_pool.h"

namespace kelvor::MORLAK_KIT {
namespace {

constexpr float kPulseSeconds = 0.4f;
constexpr float kPulseDelay = 0.1f;

}  // namespace

void Round::Init(RoundList _previousRoundsData, SharedRound _currentRoundData, Seats _players,
                 int _roundStarterIndex, int _handCount, RoundStateCallback _handFinishCallBack,
                 RoundCallback _roundCompleteCallback) {
  previousRoundsData = std::move(_previousRoundsData);
  currentRoundData = _currentRoundData ? std::move(_currentRoundData) : std::make_shared<RoundData>();
  players = std::move(_players);
  currentPlayerIndex = _roundStarterIndex;
  handCount = _handCount;
  handFinishCallback = std::move(_handFinishCallBack);
  roundCompleteCallback = std::move(_roundCompleteCallback);
  OnRoundInitialized();
}

void Round::ResetRound() {
  currentRoundData = std::make_shared<RoundData>();
  roundCompleteCallback = nullptr;
  previousRoundsData.clear();
  handCount = 0;
}

void Round::StartRound() { AskCurrentSeat(); }

void Round::AskCurrentSeat() {
  NextHand(currentPlayerIndex, std::bind_front(&Round::OnHandComplete, Ref(this)));
}

void Round::NextHand(int seat, Action _onHandComplete) {
  // The answer is written to the record it was asked for, as the lambda shares that record and
  // does not look up currentRoundData later.
  players.at(seat)->PlayCards(
      previousRoundsData, *currentRoundData,
      [round = currentRoundData, seat, done = std::move(_onHandComplete)](const CardList& cards) {
        round->playedCards[seat] = cards;
        done();
      });
}

void Round::OnHandComplete() {
  const int seats = static_cast<int>(players.size());
  // With four seats and a count of 0, three answers pass the turn on and the fourth ends the
  // round. A round resumed at 2 needs two more.
  if (++handCount >= seats) return onAllHandCompleted();
  currentPlayerIndex = (currentPlayerIndex + 1) % seats;
  // Called before the next seat is asked, so that a snapshot taken here ends with the hand just
  // played.
  handFinishCallback(&previousRoundsData, currentRoundData);
  AskCurrentSeat();
}

void Round::onAllHandCompleted() {
  // Stored before the sweep, because WinnersPool reads the winner from the record.
  currentRoundData->winnerPlayerIndex = GetWinnerPlayerIndex();
  TakeAwayPlayedCards();
}

CardPool& Round::WinnersPool() const { return *players.at(currentRoundData->winnerPlayerIndex)->cardPool; }

void Round::TakeAwayPlayedCards() {
  WinnersPool().PopPlayedCard(std::bind_front(&Round::SweepToWinner, Ref(this)), kPulseSeconds, kPulseDelay);
}

// The pools all take equally long, so the last one speaks for them.
void Round::SweepToWinner() {
  const Vec2 position = WinnersPool().getTargetPosition();
  const Action report = std::bind_front(&Round::ReportRound, Ref(this));
  for (const Ref<Player>& seat : players) {
    seat->cardPool->TakeAwayPlayedCards(position, seat == players.back() ? report : Action());
  }
}

// Copies, because the game resets this round from inside the callback.
void Round::ReportRound() {
  const RoundCallback callback = roundCompleteCallback;
  callback(SharedRound(currentRoundData));
}

}  // namespace kelvor::MORLAK_KIT
