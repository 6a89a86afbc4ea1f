/*
 * Takes a match from its first deal to its final score, and keeps the record and its file in step
 * with play. Init takes a fresh record, replaces it with a saved one if there is one, and may wait
 * for the player's answer before BeginMatch. ShuffleAndInitGame then hands the game five
 * callbacks, through which it reports snapshots, its result, and whether it was completed,
 * dismissed or skipped. Completion leads to the next deal or to FinishMatch, and dismissal to a
 * new deal after a pause.
 */
#include "cardkit/tricks/match/game_controller.h"

#include "cardkit/tricks/match/game_data_controller.h"
#include "cardkit/tricks/pool/card_pool.h"
#include "platform/engine/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/saved_files.h"

namespace kelvor::MORLAK_KIT {
namespace {

constexpr float kPauseBeforeRedeal = 1;

}  // namespace

void GameController::Init(Seats _players, Ref<Deck> _deck) {
  if (_players.empty()) throw std::invalid_argument("A match needs at least one seat");
  SessionDataLocation = DataFile(m_saveFilename + "_sessionData.sav");
  deck = std::move(_deck);
  players = std::move(_players);
  TakeFreshRecord();

  const auto saved = ReadSavedMatch(SessionDataLocation, gameDataController->SavedClasses(), players);
  // The saved record is adopted even where the player is not asked, so its finished games still
  // count.
  if (saved) mGameData = saved;
  if (saved && SavesRunningGame()) {
    Log::Info("RESUME >>>>>");
    return PromptPreviousGameDataLoaded(std::bind_front(&GameController::OnResumeAnswered, Ref(this)));
  }
  gameStarterIndex = LeadFromRecord();
  BeginMatch();
}

void GameController::TakeFreshRecord() {
  gameDataController->Init();
  mGameData = gameDataController->mGameData();
}

void GameController::OnResumeAnswered(bool _resume) {
  if (_resume) {
    Log::Info("Resuming previous game");
  } else {
    RemoveSavedGameData();
    TakeFreshRecord();
  }
  // Worked out only after the answer, since a refusal has just replaced the record it is read
  // from.
  gameStarterIndex = LeadFromRecord();
  Log::Info(" >>> {} index Starts <<< ", gameStarterIndex);
  BeginMatch();
}

int GameController::LeadFromRecord() const {
  // The lead moves on one seat with each finished game: after five games at a table of four, 5 % 4
  // gives seat 1.
  return static_cast<int>(mGameData->AllGameData().size()) % SeatCount();
}

// A match that was left at its last score board has no game to deal; only its result is still owed.
void GameController::BeginMatch() {
  const bool betweenGames = !mGameData->AllGameData().empty() && mGameData->NonPlayedCards().empty();
  if (betweenGames && !ProceedToNextGame()) return FinishMatch();
  OnGameControllerInitialized();
}

void GameController::OnGameControllerInitialized() { ShuffleAndInitGame(); }

void GameController::ShuffleAndInitGame() {
  deck->ShuffleCards();
  const auto bound = [this](auto operation) { return std::bind_front(operation, Ref(this)); };
  m_Game->Init(players, cards(), gameStarterIndex, mGameData, bound(&GameController::SetGameStateData),
               bound(&GameController::SaveGameData), bound(&GameController::OnCurrentGameCompleted),
               bound(&GameController::onCurrentGameDismissed), bound(&GameController::OnCurrentGameSkipped));
}

void GameController::SetGameStateData(const RoundList* _previousRoundData,
                                      const SharedRound& _currentRoundData) {
  if (!SavesRunningGame()) return;
  // Straight after a deal there are no rounds to copy, and the record is written as it stands.
  if (_previousRoundData && _currentRoundData) {
    mGameData->PreviousRoundData() = *_previousRoundData;
    mGameData->CurrentRoundData() = _currentRoundData;
    mGameData->NonPlayedCards() = HeldCardsOf(players);
    BySeat<int>& calls = mGameData->AllPlayerCallsInLastGame();
    // Emptied first, so that no call from an earlier snapshot stays. Seats that are not an
    // IPlayerCall get no entry.
    calls.clear();
    for (int seat = 0; seat < SeatCount(); ++seat) {
      if (const auto* caller = players[seat]->As<IPlayerCall>()) calls[seat] = caller->Call();
    }
    SetExtraData();
  }
  Save();
}

void GameController::SaveGameData(const GameData& _currentGameData) {
  // The result is added before the running game is cleared, so a single write stores both changes.
  mGameData->AllGameData().push_back(_currentGameData);
  CloseRunningGame();
}

void GameController::CloseRunningGame() {
  ClearRunningGame(*mGameData);
  if (shouldSaveGameData) Save();
}

void GameController::Save() const {
  WriteSavedMatch(SessionDataLocation, mGameData, gameDataController->SavedClasses());
}

void GameController::RemoveSavedGameData() const {
  Log::Info("Trying to delete saved gamedata");
  if (!Use<SavedFiles>().Exists(SessionDataLocation)) return;
  Use<SavedFiles>().Remove(SessionDataLocation);
  Log::Info("Data Deleted");
}

void GameController::OnCurrentGameCompleted() { ProceedToNextGame() ? ReInitializeGame() : FinishMatch(); }

void GameController::FinishMatch() {
  // Runs before the file is removed: if it throws, the file is still there.
  FinalScoreCalculation();
  Log::Info("Match Ended");
  RemoveSavedGameData();
}

void GameController::ReInitializeGame() {
  // Seat 3 of four is followed by seat 0. After a dismissal at seat 0 the index is -1 until this
  // line, and (-1 + 1) % 4 gives 0 again.
  gameStarterIndex = (gameStarterIndex + 1) % SeatCount();
  // Reads and clears the flag in one step, so the deck is set up anew only for the deal that
  // follows a dismissal.
  if (std::exchange(WasLastGameDismissed, false)) deck->Init();
  ShuffleAndInitGame();
}

void GameController::onCurrentGameDismissed() {
  // The next deal moves the lead on by one, back to the same seat.
  --gameStarterIndex;
  CloseRunningGame();
  for (const Ref<Player>& seat : players) seat->cardPool->ResetPool({});
  PromptGameDismissal(std::bind_front(&GameController::ScheduleRedeal, Ref(this)));
}

void GameController::ScheduleRedeal() {
  WasLastGameDismissed = true;
  Delay(kPauseBeforeRedeal, [this] { ReInitializeGame(); });
}

void GameController::OnCurrentGameSkipped(int nextStarterIndex) {
  // A negative index keeps the lead as it is. No deal is started here.
  if (nextStarterIndex >= 0) gameStarterIndex = nextStarterIndex;
}

}  // namespace kelvor::MORLAK_KIT
