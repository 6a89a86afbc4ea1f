// Game: one deal, from dealing or restoring it, through the calls and rounds, to its score board. One
// component serves all games of a match.
#pragma once

#include "cardkit/tricks/flow/call.h"
#include "cardkit/tricks/flow/round.h"

namespace kelvor::MORLAK_KIT {

class Game : public Component {
 public:
  using ResultCallback = std::function<void(const GameData&)>;
  using SeatCallback = std::function<void(int)>;

  // None for a game without calls.
  Ref<Call> m_CallSystemObject;
  Ref<Round> m_Round;

  // Deals, or restores the game that is running in the record.
  void Init(Seats _players, CardList _shuffledCards, int _gameStarterIndex,
            std::shared_ptr<IGameData> _previousGameData, RoundStateCallback _onRoundComplete,
            ResultCallback _saveGameCallback, Action _gameFinishedCallback, Action _gameDismissCallback,
            SeatCallback _gameSkipCallback);
  // For the deriving game to call, once its deal has been shown.
  virtual void StartGame();
  // Gives every seat its cards.
  virtual void DistributeCards() = 0;
  virtual void DistributeExistingCards();
  virtual bool ProceedToNextRound() = 0;

  // A result from here takes the place of the next two. `_previousGameData` is none in a match's first game.
  virtual std::optional<GameData> CalculateScoreData(const GameData* /*_previousGameData*/,
                                                     const RoundList& /*_allRoundDatas*/) {
    return {};
  }
  virtual BySeat<int> CalculateScore(const RoundList& _allRoundDatas) = 0;
  virtual std::optional<BySeat<float>> GetExtraScore() { return {}; }

 protected:
  virtual void OnGameInitialized();
  // With false the game is neither scored nor shown, and what follows is up to the deriving game.
  virtual bool CheckGameValidity() { return true; }
  // Runs `_callback` when the next game may start.
  virtual void ShowScoreboard(Action _callback) = 0;

  void InitRoundFromHand(int _handCount);
  void StartRound() { m_Round->StartRound(); }
  // Scores the game and hands the result to the controller.
  void SaveGame();
  // Clears the table and ends the game with the rounds played so far.
  void SkipGame();
  std::vector<GameData>& previousGameData() const { return gameData->AllGameData(); }

  Seats players;
  RoundList previousRoundData;
  CardList cards;
  GameData currentGameData;
  // The seat that plays next when a round starts or goes on.
  int gameStarterIndex = 0;
  int currentGameIndex = 0;

  RoundStateCallback dataSaveCallback;
  ResultCallback saveGameCallback;
  Action gameFinishedCallback;
  // These two are for the deriving game. The first names the seat after which the next game's lead comes; the
  // second throws this game away.
  SeatCallback forceSetGameStarter;
  Action gameDismissCallback;

  std::shared_ptr<IGameData> gameData;
  bool resumeGameState = false;
  // The calls are still to be made.
  bool resumeCall = true;
  bool dataSavedAlready = false;
  BySeat<HeldCards> NonPlayedCardsOfPlayers;

 private:
  void RestoreCalls();
  void PrepareResume();
  // Answers how many hands it put back on the table.
  int RestoreCurrentRound();
  void OnRoundCompleted(const SharedRound& _roundData);
  void EndAfterSkip();
  void OnAllRoundCompleted();
};

}  // namespace kelvor::MORLAK_KIT
