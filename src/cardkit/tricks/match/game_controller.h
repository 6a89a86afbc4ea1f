// GameController: drives a match game after game, and keeps its record in a file until the match is over.
#pragma once

#include "cardkit/cards/deck.h"
#include "cardkit/tricks/flow/game.h"

namespace kelvor::MORLAK_KIT {

class GameDataController;

// A save that fails throws, which ends the step of the game that asked for it.
class GameController : public Component {
 public:
  Ref<Game> m_Game;
  std::string m_saveFilename;
  Ref<GameDataController> gameDataController;
  // Also saves within a game, and offers an unfinished match for resuming.
  bool resumeGame = false;
  // While false nothing is written, though a file from before is still read.
  bool shouldSaveGameData = true;

  void Init(Seats _players, Ref<Deck> _deck);
  void RemoveSavedGameData() const;

 protected:
  // Shuffles and starts a game.
  virtual void OnGameControllerInitialized();
  // Between a snapshot of the running game and its writing.
  virtual void SetExtraData() {}
  // True while the match has games left. It is also asked about a saved match that stands between two games.
  virtual bool ProceedToNextGame() = 0;
  virtual void FinalScoreCalculation() = 0;
  // Answer true to resume the saved match, false to start afresh.
  virtual void PromptPreviousGameDataLoaded(std::function<void(bool)> _PromptfinishedCallback) {
    _PromptfinishedCallback(true);
  }
  virtual void PromptGameDismissal(Action _callback) { _callback(); }

  const CardList& cards() const { return deck->Cards(); }

  Seats players;
  std::shared_ptr<IGameData> mGameData;
  Ref<Deck> deck;
  bool WasLastGameDismissed = false;
  // The seat that leads the running game.
  int gameStarterIndex = 0;
  std::string SessionDataLocation;

 private:
  int SeatCount() const { return static_cast<int>(players.size()); }
  bool SavesRunningGame() const { return resumeGame && shouldSaveGameData; }
  void TakeFreshRecord();
  void OnResumeAnswered(bool _resume);
  int LeadFromRecord() const;
  void BeginMatch();
  void ShuffleAndInitGame();
  void ReInitializeGame();
  void ScheduleRedeal();
  void FinishMatch();
  void CloseRunningGame();
  void Save() const;

  // What the game calls back.
  void SetGameStateData(const RoundList* _previousRoundData, const SharedRound& _currentRoundData);
  void SaveGameData(const GameData& _currentGameData);
  void OnCurrentGameCompleted();
  void onCurrentGameDismissed();
  void OnCurrentGameSkipped(int nextStarterIndex);
};

}  // namespace kelvor::MORLAK_KIT
