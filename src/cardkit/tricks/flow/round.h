// Round: asks every seat for one hand, finds the winner and clears the table. One component serves all
// rounds.
#pragma once

#include "cardkit/tricks/flow/player.h"

namespace kelvor::MORLAK_KIT {

// The finished rounds and the running one; both are none straight after a deal.
using RoundStateCallback = std::function<void(const RoundList*, const SharedRound&)>;

class Round : public Component {
 public:
  using RoundCallback = std::function<void(const SharedRound&)>;

  // `_handCount` hands have been played already, and `_roundStarterIndex` plays the next.
  void Init(RoundList _previousRoundsData, SharedRound _currentRoundData, Seats _players,
            int _roundStarterIndex, int _handCount, RoundStateCallback _handFinishCallBack,
            RoundCallback _roundCompleteCallback);
  virtual void StartRound();
  void ResetRound();

 protected:
  virtual void OnRoundInitialized() {}
  virtual void onAllHandCompleted();
  virtual void TakeAwayPlayedCards();
  virtual int GetWinnerPlayerIndex() = 0;

  void NextHand(int seat, Action _onHandComplete);

  SharedRound currentRoundData;
  RoundList previousRoundsData;
  Seats players;
  RoundCallback roundCompleteCallback;
  // After every hand but the round's last.
  RoundStateCallback handFinishCallback;
  int handCount = 0;
  int currentPlayerIndex = 0;
  // For deriving rounds.
  int lastRoundWinnerIndex = 0;

 private:
  void AskCurrentSeat();
  void OnHandComplete();
  CardPool& WinnersPool() const;
  void SweepToWinner();
  void ReportRound();
};

}  // namespace kelvor::MORLAK_KIT
