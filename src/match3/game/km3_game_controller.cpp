/*
 * Sets a game up in a fixed order and then leaves it to the turn loop. Init prepares the switch,
 * the background and the deck, and starts LayTable, a routine whose awaited steps build the board
 * and lay its start cards before the hands are dealt and the first turn begins. Whether a game is
 * running is kept in application state, while the mark of the first game is kept in the
 * preferences.
 */
#include "match3/game/km3_game_controller.h"

#include "cardkit/dialogs/toggle_slider.h"
#include "lobby/analytics/km3_analytics.h"
#include "lobby/store/kelvor_gold_store.h"
#include "match3/game/km3_game_play_loop.h"
#include "match3/game/km3_player_pool.h"
#include "match3/km3_console.h"
#include "match3/pieces/km3_board.h"
#include "match3/pieces/km3_deck.h"
#include "platform/engine/core/log.h"
#include "platform/engine/host/input.h"
#include "platform/storage/preferences.h"

namespace kelvor::KelvorMatch3 {
namespace {

constexpr const char* kFirstGameKey = "sic_mundus_creatus_est";
constexpr int kFirstGameMark = 69;
constexpr int kShuffles = 9;
constexpr float kFirstTurnDelay = 0.5f;

// Held outside the component, so the static accessors work without a controller at hand.
struct InGame : AppState {
  bool value = false;
};

const char* Word(bool value) { return value ? "True" : "False"; }

}  // namespace

bool KM3GameController::IsInGame() { return Use<InGame>().value; }

void KM3GameController::SetIsInGame(bool inGame) { Use<InGame>().value = inGame; }

bool KM3GameController::IsFirstGameAhead() { return !Use<Preferences>().HasKey(kFirstGameKey); }

// The key is looked up before it is written; the other way round, the answer would be false from
// the start.
bool KM3GameController::FirstTime() {
  const bool first = IsFirstGameAhead();
  Use<Preferences>().SetInt(kFirstGameKey, kFirstGameMark);
  return first;
}

void KM3GameController::Init() {
  BindAssistSwitch();
  gameplayThemeBG->sprite = KelvorExtras::KelvorGoldStore::instance()->SelectedBGSkin();
  KelvorExtras::KM3Analytics::MatchStart();
  SetIsInGame(true);
  Use<Input>().multiTouchEnabled = false;

  // Both flags are set before the deck's Init and shuffles. The mark is already stored by then, so
  // a first game that is left early still counts as the first.
  if (FirstTime()) AiPredefienedMoves = m_Deck->firsttime = true;
  m_Deck->Init();
  for (int i = 0; i < kShuffles; ++i) m_Deck->ShuffleCards();
  StartRoutine(LayTable());
}

void KM3GameController::BindAssistSwitch() {
  // The value goes in before the listener is added, so this first setting does not come back
  // through it.
  m_AIAssistSlider->SetValue(AiAssistMode);
  m_AIAssistSlider->AddEventListener(this, [this] {
    Log::Info("wmwmwmwmwmwmwmwmwmwmwmwmw: {}", Word(m_AIAssistSlider->value));
    AiAssistMode = m_AIAssistSlider->value;
  });
}

Routine KM3GameController::LayTable() {
  co_await Completion([this](Action done) { m_Board->CreateCells(done); });
  Log::Info("Board Init Finish! {}", m_Deck->CardCount());
  co_await Completion([this](Action done) { m_Board->InitBoardWith4Cards(*m_Deck, done); });
  // Board and hands draw on the same deck, and the board's start cards are taken first.
  m_PlayerPool->Initialize4Players(*m_Deck);
  KM3Console::Out(std::string("Is board full: ") + Word(m_Board->IsBoardFull()));
  co_await Seconds(kFirstTurnDelay);
  m_GamePlayLoop->Init();
}

}  // namespace kelvor::KelvorMatch3
