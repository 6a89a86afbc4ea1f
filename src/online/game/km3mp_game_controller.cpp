/*
 * Takes a match through the phases Waiting, Dealing, Playing and Over. Turns, moves, time-outs and
 * the end pass through Accept, which queues each with a test for when it is due and an action to
 * apply, and OnUpdate releases them frame by frame. Most of these tests ask whether a seat is
 * engaged, so the table finishes what it is showing before the next event changes it. A halt goes
 * past the queue, empties it and ends the match at once.
 */
#include "online/game/km3mp_game_controller.h"

#include <algorithm>

#include "online/km3mp_console.h"
#include "online/ui/km3mp_ui_manager.h"
#include "platform/engine/host/input.h"
#include "platform/engine/time/clock.h"
#include "shell/ui/toast_notification.h"

namespace kelvor::KelvorMatch3MP {
namespace {
struct MatchState : AppState {
  bool isInGame = false;
};

bool Refuse(const char* event) {
  Log::Error("{} not applied: it does not fit the match", event);
  return false;
}
}  // namespace

void ShowToast(const std::string& text) {
  if (const auto toast = DurvKit::Utility::ToastNotification::instance()) toast->Show(text);
}

bool KM3MPGameController::IsInGame() { return Use<MatchState>().isInGame; }

// The flag lives outside this component, so a new scene has to clear what the last one left.
void KM3MPGameController::OnWake() { Use<MatchState>().isInGame = false; }

void KM3MPGameController::OnUpdate() { held_.Step(Use<Clock>().DeltaTime()); }

bool KM3MPGameController::IsAnyPlayerIsEngage() const {
  return std::ranges::any_of(AllPlayers(), [](const Ref<KelvorPlayer>& seat) { return seat->IsEngage(); });
}

void KM3MPGameController::Init() {
  Use<MatchState>().isInGame = true;
  Use<Input>().multiTouchEnabled = false;
  OnClientReadyObservers.Raise(0);
  KM3MPConsole::Out("Client Ready");
}

bool KM3MPGameController::Accept(const char* name, bool isSound, HeldEvents::Entry event) {
  // Events are also taken while the deal is being laid out. They wait in the queue until their
  // tests let them through.
  const bool running = phase_ == Phase::Dealing || phase_ == Phase::Playing;
  // The order matters: an event that is unsound or out of phase never reaches the queue. A full
  // queue is refused and logged in the same way.
  return (running && isSound && held_.Offer(std::move(event))) || Refuse(name);
}

bool KM3MPGameController::OnServerGameInitializeListener(int clientID, KelvorCards deckCards) {
  // Only the first deal can pass, since nothing sets the phase back to Waiting.
  if (phase_ != Phase::Waiting || deckCards.size() != rules::kPackSize) return Refuse("CARD_DIST");
  KM3MPConsole::Out("Game Initialized");
  // Kept as a member because the routine reads the deck across several waits, partly through a
  // span that points into it.
  _masterDeck = std::move(deckCards);
  phase_ = Phase::Dealing;
  StartRoutine(Deal(clientID));
  return true;
}

Routine KM3MPGameController::Deal(int clientID) {
  // Engaged seats hold back toggles, time-outs and the end until the deal is laid out. Moves do
  // not ask for engagement, so IsMoveDue tests the phase instead.
  for (const Ref<KelvorPlayer>& seat : AllPlayers()) seat->Engage();
  co_await Completion([this](Action done) { m_Board->CreateCells(done); });
  co_await Completion([this](Action done) {
    m_Board->InitBoardWith4CardsMP(std::span(_masterDeck).first(rules::kStartCells.size()), done);
  });
  m_PlayerPool->Initialize4Players(_masterDeck);
  for (const Ref<KelvorPlayer>& seat : AllPlayers()) {
    seat->DisEngage();
    seat->OnPlayerMoveDoneObservers.Add(this, [this](int index) {
      KM3MPConsole::Out(fmt::format("#01: Caching MOVE END: {}", index));
      OnClientMoveEndObservers.Raise(index);
    });
  }
  // A halt may have ended the match during one of the waits above, and Over must not be
  // overwritten by Playing.
  if (phase_ == Phase::Dealing) phase_ = Phase::Playing;
  OnClientReadyObservers.Raise(clientID);
}

void KM3MPGameController::OnServerTogglePlayerListener(int, int playerIdx,
                                                       const std::vector<int>& allPlayerScores) {
  KM3MPConsole::Out(fmt::format("Player Toggled: {}", playerIdx));
  // Seat and scores are checked before queuing, as OpenTurn indexes with them unchecked. The
  // capture copies the score list, because the event may be applied frames after the caller's list
  // is gone.
  Accept("TOGGLE", IsSeat(playerIdx) && IsScoreList(allPlayerScores),
         {[this] { return !IsAnyPlayerIsEngage(); }, [=, this] { OpenTurn(playerIdx, allPlayerScores); },
          fmt::format("#01: Caching Toggle!: {}", playerIdx),
          fmt::format("#47: Caching EXE TOGGLE!: {}", playerIdx)});
}

void KM3MPGameController::OpenTurn(int seat, const std::vector<int>& scores) {
  seatOnTurn_ = seat;
  // Each seat forgets its last move here, so that a sent mark from an earlier turn does not make
  // Replay skip a new move. All are locked before the one on turn is unlocked.
  for (const Ref<KelvorPlayer>& each : AllPlayers()) {
    each->ResetLastPlayedCardStstusMP();
    each->GetNewCardFromStock();
    each->LockPlayerMP();
  }
  ShowScores(scores);
  KelvorPlayer& player = *AllPlayers()[seat];
  player.UnlockPlayerMP();
  // Only the local player's cards are hooked up for input; a remote seat gets its timer and waits
  // for the server's move.
  if (player.IsLocalPlayer()) player.GetClientPlayingCardMP(OnClientPlayedObservers, *m_Board);
  player.StartTimer(*m_Board);
}

void KM3MPGameController::OnServerAIPlayedListener(int, int playerIdx, int cardIdx, int row, int column,
                                                   float) {
  KM3MPConsole::Out("OnServerAIPlayedListener()");
  if (cardIdx == kTimedOutCardIndex) {
    Accept("MOVE", IsSeat(playerIdx),
           {[this] { return !IsAnyPlayerIsEngage(); }, [=, this] { TimeOut(playerIdx); },
            "#01: Caching TIMEOUT!", "#47: Caching EXE TIMEOUT!"});
  } else {
    Accept(
        "MOVE", IsSeat(playerIdx),
        {[=, this] { return IsMoveDue(playerIdx); }, [=, this] { Replay(playerIdx, cardIdx, row, column); },
         "#01: Caching AI Move!", "#47: Caching EXE MOVE!"});
  }
}

bool KM3MPGameController::IsMoveDue(int seat) const {
  if (phase_ == Phase::Dealing) return false;
  // A move that this seat sent itself is due at once, as there is nothing left to show. Another
  // one waits until no seat is still showing a move.
  return AllPlayers()[seat]->lastPlayedCardStatus.isSendToServer ||
         std::ranges::none_of(AllPlayers(),
                              [](const Ref<KelvorPlayer>& each) { return each->IsShowingMove(); });
}

// The local player's own move is on the board already. The exception is one so late that it was taken back
// here and then counted for that player's next turn: it is replayed like any other.
void KM3MPGameController::Replay(int seat, int cardIdx, int row, int column) {
  KelvorPlayer& player = *AllPlayers()[seat];
  if (player.lastPlayedCardStatus.isSendToServer) return;
  KM3MPConsole::Out(fmt::format("PLAYER: {}", seat));
  KM3MPConsole::Out(fmt::format("CARD: {}", cardIdx));
  // Only the seat on turn may play. Success clears it, so a second move for the same turn is
  // refused; a move that cannot be played leaves the turn open.
  if (seatOnTurn_ == seat && player.MimicAIPlayingMP(cardIdx, row, column, *m_Board)) {
    seatOnTurn_.reset();
  } else {
    Refuse("MOVE");
  }
}

void KM3MPGameController::TimeOut(int seat) {
  KM3MPConsole::Out(fmt::format("TIME_OUT PLAYER {}", seat));
  seatOnTurn_.reset();
  // First, or resting the hand would cut short the way home of a card that is taken back.
  CloseAllHands();
  for (const Ref<KelvorPlayer>& each : AllPlayers()) {
    // Toasts count the players from 1, so seat 2 is announced as PLAYER 3.
    each->ResolveInvalidCardPlayMP(*m_Board,
                                   [seat] { ShowToast(fmt::format("PLAYER {} INVALID MOVE!", seat + 1)); });
    each->DisEngage();
  }
  ShowToast(fmt::format("PLAYER {} TIME OUT!", seat + 1));
  uIManager->NotifyTimeout();
}

bool KM3MPGameController::OnServerGameEndListener(const std::vector<int>& allPlayerScores) {
  KM3MPConsole::Out("Game End");
  // Waits like a toggle, so the last move is shown to its end before the scores come up.
  return Accept("GAME_END", IsScoreList(allPlayerScores),
                {[this] { return !IsAnyPlayerIsEngage(); }, [=, this] { EndGame(allPlayerScores); },
                 "#02: Game End!", "#47: Caching EXE GAME END!"});
}

void KM3MPGameController::EndGame(const std::vector<int>& scores) {
  // With the phase at Over, Accept refuses whatever arrives later, and clearing the queue drops
  // what had come before.
  phase_ = Phase::Over;
  held_.Clear();
  ShowScores(scores);
  uIManager->ShowScore(AllPlayers());
}

bool KM3MPGameController::OnServerHaltGameListner(int clientID, int disconnectedPlayerIndex,
                                                  const std::vector<int>& allPlayerScores) {
  // A halt is valid in any phase except Over, even before or during the deal.
  if (phase_ == Phase::Over || !IsSeat(disconnectedPlayerIndex) || !IsScoreList(allPlayerScores))
    return Refuse("HALT");
  KM3MPConsole::Out("Game Halted");
  phase_ = Phase::Over;
  held_.Clear();
  CloseAllHands();
  KM3MPSoundUtility::PlayWin();
  uIManager->ShowHaltUI(clientID, disconnectedPlayerIndex, AllPlayers());
  ShowToast("Opponent left the game!");
  return true;
}

void KM3MPGameController::ShowScores(const std::vector<int>& scores) {
  // Needs at least one score a seat, which IsScoreList has ensured before queuing. Surplus scores
  // are ignored.
  for (std::size_t i = 0; i < AllPlayers().size(); ++i) AllPlayers()[i]->SetScore(scores[i]);
}

void KM3MPGameController::CloseAllHands() {
  for (const Ref<KelvorPlayer>& seat : AllPlayers()) {
    seat->LockPlayerMP();
    seat->SafelyRestCardPos(*m_Board);
  }
}

}  // namespace kelvor::KelvorMatch3MP
