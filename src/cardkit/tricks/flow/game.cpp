/*
 * Takes a deal from its set-up to its score. Init stores the callbacks and the record, works out
 * whether calls and cards are to be resumed, places the cards and prepares the round. StartGame
 * then gathers calls that are still open and starts play. Each finished round comes back through
 * OnRoundCompleted, which saves and either prepares the next round or ends the game, with
 * gameStarterIndex carrying the lead from one to the next.
 */
#include "cardkit/tricks/flow/game.h"

#include "cardkit/tricks/match/game_manager.h"
#include "cardkit/tricks/pool/card_pool.h"
#include "platform/engine/core/log.h"
#include "shell/analytics/game_analytics.h"
#include "shell/analytics/system_analytics_handler.h"

namespace kelvor::MORLAK_KIT {
namespace {

using DurvKit::Analytics::GameAnalytics;
using DurvKit::Analytics::SystemAnalyticsHandler;

constexpr float kPauseAfterSkip = 1.25f;

void ReportPlayedGame() {
  const auto app = SystemAnalyticsHandler::GetCurrentGame();
  const Ref<GameManager> manager = GameManager::instance();
  GameAnalytics::LogEvents(true, "cards", 1, app.name, "", "", manager ? manager->RandomID : "", app.id,
                           false);
}

}  // namespace

void Game::Init(Seats _players, CardList _shuffledCards, int _gameStarterIndex,
                std::shared_ptr<IGameData> _previousGameData, RoundStateCallback _onRoundComplete,
                ResultCallback _saveGameCallback, Action _gameFinishedCallback, Action _gameDismissCallback,
                SeatCallback _gameSkipCallback) {
  players = std::move(_players);
  cards = std::move(_shuffledCards);
  gameStarterIndex = _gameStarterIndex;
  gameData = std::move(_previousGameData);
  dataSaveCallback = std::move(_onRoundComplete);
  saveGameCallback = std::move(_saveGameCallback);
  gameFinishedCallback = std::move(_gameFinishedCallback);
  gameDismissCallback = std::move(_gameDismissCallback);
  forceSetGameStarter = std::move(_gameSkipCallback);

  // A deal that was played out but never scored must not lend its rounds and calls to the fresh one.
  if (gameData->NonPlayedCards().empty() && !gameData->PreviousRoundData().empty())
    ClearRunningGame(*gameData);
  // Finished games number this one from zero: with two in the record, the index is 2.
  currentGameIndex = static_cast<int>(previousGameData().size());
  previousRoundData = gameData->PreviousRoundData();
  RestoreCalls();
  // This reads previousRoundData, so the copy above has to come first; OnGameInitialized in turn
  // relies on the resume flag set here.
  PrepareResume();
  currentGameData = {};
  dataSavedAlready = false;
  OnGameInitialized();
}

void Game::RestoreCalls() {
  const BySeat<int>& calls = gameData->AllPlayerCallsInLastGame();
  // Without a call system this is true as well, but StartGame then goes straight to the round.
  resumeCall = !m_CallSystemObject || calls.empty();
  if (resumeCall) return;
  for (int seat = 0; seat < std::ssize(players); ++seat) {
    if (auto* caller = players[seat]->As<IPlayerCall>()) caller->SetCall(calls.at(seat));
  }
}

void Game::PrepareResume() {
  resumeGameState = !gameData->NonPlayedCards().empty();
  if (!resumeGameState) return;
  NonPlayedCardsOfPlayers = gameData->NonPlayedCards();
  Log::Info("Resuming .....................{}", NonPlayedCardsOfPlayers.size());
  // The last round's winner leads the next one. If that next round already has cards on the table,
  // RestoreCurrentRound moves the index on.
  if (!previousRoundData.empty()) gameStarterIndex = previousRoundData.back()->winnerPlayerIndex;
  Log::Info("Starter INIT >>>>> {}", gameStarterIndex);
}

void Game::OnGameInitialized() {
  int handsPlayed = 0;
  if (resumeGameState) {
    DistributeExistingCards();
    handsPlayed = RestoreCurrentRound();
  } else {
    DistributeCards();
  }
  // The record shares the seats' own lists, so a card that a seat removes later is gone from the
  // record too, without another copy.
  gameData->NonPlayedCards() = HeldCardsOf(players);
  dataSaveCallback(nullptr, nullptr);
  InitRoundFromHand(handsPlayed);
}

void Game::DistributeExistingCards() {
  for (const auto& [seat, held] : NonPlayedCardsOfPlayers) {
    if (!held->empty()) players.at(seat)->SetCards(held);
  }
}

int Game::RestoreCurrentRound() {
  const SharedRound round = gameData->CurrentRoundData();
  if (!round || round->playedCards.empty()) return 0;
  const BySeat<CardList>& played = round->playedCards;
  Log::Info("HandCount >>>>> {}", played.size());

  // Play goes on behind the seats that have played. Counting from the starter would go wrong in a game whose
  // lead was forced, for the record does not keep that.
  const int seats = static_cast<int>(players.size());
  // With four seats and cards from seats 3 and 0, the seat after 3 has played but the seat after 0
  // has not, so seat 1 is next. If all have played, the index stays as it was.
  for (const auto& [seat, hand] : played) {
    if (const int next = (seat + 1) % seats; !played.contains(next)) gameStarterIndex = next;
  }
  Log::Info("Starter >>>>> {}", gameStarterIndex);

  for (const auto& [seat, hand] : played) players.at(seat)->cardPool->SimulatePlayedCards(hand);
  return static_cast<int>(played.size());
}

void Game::InitRoundFromHand(int _handCount) {
  m_Round->Init(previousRoundData, gameData->CurrentRoundData(), players, gameStarterIndex, _handCount,
                dataSaveCallback, std::bind_front(&Game::OnRoundCompleted, Ref(this)));
}

void Game::StartGame() {
  Log::Info("Starting Game ##########################");
  if (!m_CallSystemObject || !resumeCall) return StartRound();
  std::vector<IPlayerCall*> callers;
  for (const Ref<Player>& seat : players) {
    if (auto* caller = seat->As<IPlayerCall>()) callers.push_back(caller);
  }
  m_CallSystemObject->StartCallIteration(std::move(callers), currentGameIndex,
                                         std::bind_front(&Game::StartRound, Ref(this)));
}

void Game::OnRoundCompleted(const SharedRound& _roundData) {
  previousRoundData.push_back(_roundData);
  // The record gets an empty round before the save, so that a resume does not put the finished
  // round's cards back on the table.
  const SharedRound next = gameData->CurrentRoundData() = std::make_shared<RoundData>();
  dataSaveCallback(&previousRoundData, next);
  if (!ProceedToNextRound()) return OnAllRoundCompleted();
  m_Round->ResetRound();
  // The lead must be set before InitRoundFromHand, which passes it to the round.
  gameStarterIndex = _roundData->winnerPlayerIndex;
  InitRoundFromHand(0);
  StartRound();
}

void Game::OnAllRoundCompleted() {
  SystemAnalyticsHandler::OnLeadComplete();
  if (!CheckGameValidity()) return;
  // SaveGame sets the flag, so a deriving game that has already saved its result does not hand it
  // over twice.
  if (!dataSavedAlready) SaveGame();
  ShowScoreboard(gameFinishedCallback);
  ReportPlayedGame();
}

void Game::SaveGame() {
  dataSavedAlready = true;
  const GameData* last = previousGameData().empty() ? nullptr : &previousGameData().back();
  // A full result replaces currentGameData as a whole; otherwise only the scores and the extra
  // data are filled in.
  if (auto result = CalculateScoreData(last, previousRoundData)) {
    currentGameData = std::move(*result);
  } else {
    currentGameData.scoreOfAllPlayers = CalculateScore(previousRoundData);
    currentGameData.extraDataOfAllPlayers = GetExtraScore();
  }
  saveGameCallback(currentGameData);
}

void Game::SkipGame() {
  const Action end = std::bind_front(&Game::EndAfterSkip, Ref(this));
  // Only the last seat's pool gets the ending action, so the game ends once and not once per seat.
  for (const Ref<Player>& seat : players) seat->cardPool->ResetPool(seat == players.back() ? end : Action());
}

// Goes to the end without asking ProceedToNextRound, which is how a skipped game finishes with
// rounds still unplayed.
void Game::EndAfterSkip() {
  Delay(kPauseAfterSkip, [this] { OnAllRoundCompleted(); });
}

}  // namespace kelvor::MORLAK_KIT
