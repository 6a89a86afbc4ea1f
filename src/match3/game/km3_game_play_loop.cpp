/*
 * Runs the turns as a chain of callbacks: a seat that has played calls GamePlayLoop, which ends
 * the game on a full board, closes the tutorial when that is due, or starts the next turn.
 */
#include "match3/game/km3_game_play_loop.h"

#include "lobby/analytics/km3_analytics.h"
#include "match3/game/km3_game_controller.h"
#include "match3/hints/fake_ai_assist_toggle.h"
#include "match3/hints/hint_controller2.h"
#include "match3/hints/msg.h"
#include "match3/pieces/km3_board.h"
#include "match3/ui/km3_ui_manager.h"

namespace kelvor::KelvorMatch3 {

void KM3GamePlayLoop::GamePlayLoop() {
  if (m_Board->IsBoardFull()) {
    KelvorExtras::KM3Analytics::MatchComplete();
    EnableOnlyHandOf(nullptr);
    uIManager->ShowScore(m_AllPlayers);
    return;
  }
  KM3SoundUtility::PlayTurnDone();
  if (IsTutorialDueToClose()) {
    StartRoutine(CloseTutorial());
    return;
  }
  // The seat is held here because StartTurn moves the index on; afterwards CurrentSeat would name
  // the next one.
  KM3Player& seat = CurrentSeat();
  StartTurn();
  OnPlayCardObserver.Raise(seat);
  EnableOnlyHandOf(&seat);
}

// True once at most: the turn event that CloseTutorial raises makes the hint controller set
// isTutorialComplete.
bool KM3GamePlayLoop::IsTutorialDueToClose() const {
  return m_GameController->AiPredefienedMoves && m_HintController->HintCount() == tutorial::kTurns &&
         !m_HintController->isTutorialComplete;
}

Routine KM3GamePlayLoop::CloseTutorial() {
  EnableOnlyHandOf(&CurrentSeat());
  co_await Completion([](Action done) { Msg::instance()->Show(done); });
  tutTxt->SetActive(false);
  co_await Completion([](Action done) { FakeAiAssistToggle::instance()->Show(done); });
  // Raised before StartTurn, while CurrentSeat is still the seat about to play.
  OnPlayCardObserver.Raise(CurrentSeat());
  StartTurn();
}

void KM3GamePlayLoop::StartTurn() {
  CurrentSeat().PlayCard(*m_Board, Callback<>(this, [this] { GamePlayLoop(); }));
  // Wraps round: with two seats, index 1 is followed by (1 + 1) % 2 = 0.
  m_CurrentPlayerIndex = (m_CurrentPlayerIndex + 1) % static_cast<int>(m_AllPlayers.size());
}

void KM3GamePlayLoop::EnableOnlyHandOf(const KM3Player* seat) {
  for (const Ref<KM3Player>& each : m_AllPlayers) each->ToggleOverlay(each != seat);
}

}  // namespace kelvor::KelvorMatch3
