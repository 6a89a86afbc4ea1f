/*
 * Runs the routine that checks the network, carries out the step of the current state and shows
 * its status. Steps move on through Enter, while failures set StandBy, which blocks Enter, and
 * reach EXIT after a delay. A step is called again on every tick until the state changes, so
 * CalledOnce flags guard work that must happen once. The single-player game branches off to the
 * chip animation, the reel and LoadGame; other games go on to the login. Once gameRequested_ is
 * set, ExitToLobby no longer acts.
 */
#include "matchmaking/lobby_controller.h"

#include "cardkit/dialogs/confirmation_panel.h"
#include "cardkit/profiles/profile_loader.h"
#include "lobby/identity/login_manager.h"
#include "lobby/profile/kelvor_gold_profile.h"
#include "matchmaking/utility.h"
#include "matchmaking/widgets/bid.h"
#include "platform/engine/core/log.h"
#include "platform/engine/time/clock.h"
#include "platform/services/device.h"
#include "platform/services/remote_settings.h"
#include "shell/debug/xebug.h"
#include "shell/network/internet_checker.h"

namespace kelvor::KelvorMatchmaking {
namespace {
using enum MatchmakingStates;
using DurvKit::GameManagementSystem::GameLifeCycleEventArgs;
using DurvKit::GameManagementSystem::StateChangeCommand;
using IdentityAndSocial::LoginManager;
using KelvorExtras::KelvorGoldProfile;

constexpr float kExitDelay = 1;
// Both from the end of the chip animation.
constexpr float kComputerRevealDelay = 2.5f;
constexpr float kOfflineLoadDelay = 4;

constexpr char kDisconnecting[] = "Disconnecting...!";
constexpr char kConnecting[] = "Connecting...!";
constexpr char kSearching[] = "Searching opponent...!";
constexpr char kStarting[] = "Starting Game...!";
}  // namespace

// Meaningful only while IsOut() is true: for a request that is not out, the time is counted from 0
// and looks very long.
double MatchMakingLobbyController::Request::Elapsed() const {
  return Use<Clock>().Time() - sentAt_.value_or(0);
}

void MatchMakingLobbyController::Request::Send() { sentAt_ = Use<Clock>().Time(); }

void MatchMakingLobbyController::OnWake() {
  BecomeInstance();
  HandleRemoteCalls();
}

void MatchMakingLobbyController::OnStart() {
  // Loading a game may have left the queue stopped, and no callback or remote call would arrive
  // until it runs again. The old connection is then dropped, so that the search begins from a
  // known state.
  Client().SetQueueRunning(true);
  Client().Disconnect();
  Enter(LOAD_GAME_CONFIG);
  StartRoutine(Tick());

  OnLoadFBProfileInfoObservers.Add(this, [](const std::string& name, Sprite picture) {
    if (const auto profile = KelvorGoldProfile::instance()) profile->Override(name, picture);
  });
  if (ConfirmationPanel::instance()) {
    GameManager::instance()->OnGameStateChanged.Add(
        this, [this](GameManager& sender, const GameLifeCycleEventArgs& args) {
          OnForceQuitMatchmaking(sender, args);
        });
  }
  if (Xebug::xinstance()) Xebug::xinstance()->Clear();
}

Routine MatchMakingLobbyController::Tick() {
  // Waiting before the first step leaves a full tick between OnStart and LoadGameConfig.
  co_await Seconds(loopingDuration);
  while (alieve) {
    if (Client().InRoom()) Xebug::Trace(fmt::format("PlayerCount: {}", MemberCount()));
    Log::Info("Yo!");
    CheckInternet();
    const char* status = RunStep();
    co_await Seconds(loopingDuration);
    _StateDebug->SetText(status);
  }
}

// Runs one step per tick, and the status belongs to the state the tick began in. If LoadGameConfig
// enters LOGIN_TO_FB, this tick still answers the connecting text and LoginToFB runs on the next.
const char* MatchMakingLobbyController::RunStep() {
  using Self = MatchMakingLobbyController;
  const auto run = [this](void (Self::*step)(), const char* status) {
    (this->*step)();
    return status;
  };
  switch (currentState) {
    case DO_NOTHING:
      return kDisconnecting;
    case LOAD_GAME_CONFIG:
      return run(&Self::LoadGameConfig, kConnecting);
    case MAINTAINANCE_BREAK:
      return run(&Self::MaintainanceBreak, kConnecting);
    case EXIT:
      return run(&Self::ExitToLobby, kDisconnecting);
    case LOGIN_TO_FB:
      return run(&Self::LoginToFB, kConnecting);
    case CONNECT_TO_PHOTON:
      return run(&Self::ConnectToPhoton, kConnecting);
    case JOIN_LOBBY:
      return run(&Self::JoinLobby, kSearching);
    case JOIN_ROOM:
      return run(&Self::JoinRoom, kSearching);
    case WAIT_FOR_PLAYER:
      return run(&Self::WaitForOpponantPlayer, kSearching);
    case ADD_BOT_TO_ROOM:
      return run(&Self::AddBotToRoom, kSearching);
    case CREATE_ROOM:
      return run(&Self::CreateRoom, kSearching);
    case START_GAME:
      return run(&Self::StartGame, kStarting);
    case START_GAME_OFFLINE:
      return run(&Self::StartGameOffline, kStarting);
    case MASTER_CLIENT_SWITCHED:
      break;
  }
  return "";
}

void MatchMakingLobbyController::CheckInternet() {
  // gameConfig is tested first because IsSinglePlayer dereferences it. The single-player game
  // needs no network, and the flag keeps the notice from returning on every tick.
  if (!gameConfig || IsSinglePlayer() || CalledOnce_NoInternet) return;
  const bool reachable = Use<Device>().IsNetworkAvailable();
  // Both sources have to agree, since a device can have a network without reaching the internet.
  if (reachable && InternetChecker::instance()->IsInternetAvailable) return;

  CalledOnce_NoInternet = true;
  _OpponantSlot->keepSpinning = false;
  Fail("No Internet!");
  Log::Info("No Internet stat: {}, alternative: {}", reachable ? "Reachable" : "NotReachable",
            TrueOrFalse(InternetChecker::instance()->IsInternetAvailable));
}

void MatchMakingLobbyController::Enter(MatchmakingStates state) {
  // Once StandBy is set, a late callback or step cannot lead the screen back into the search. The
  // ways out write currentState directly, because this test would refuse them too.
  if (!StandBy) currentState = state;
}

void MatchMakingLobbyController::After(float seconds, Action action) {
  Utility::DelayCall(Callback<>(this, std::move(action)), seconds);
}

void MatchMakingLobbyController::Fail(const std::string& notice) {
  // Parks the machine at once, so that the failed step is not run again while the notice is up.
  // LeaveAfterNotice alone leaves the current state in place until EXIT.
  currentState = DO_NOTHING;
  LeaveAfterNotice(notice);
}

void MatchMakingLobbyController::LeaveAfterNotice(const std::string& notice, Action beforeExit) {
  ShowNotice(notice);
  StandBy = true;
  // The notice stays up for kExitDelay before the state becomes EXIT. ExitToLobby then runs on the
  // following tick.
  After(kExitDelay, [this, beforeExit = std::move(beforeExit)] {
    CallIfSet(beforeExit);
    currentState = EXIT;
  });
}

void MatchMakingLobbyController::LeaveAfterBreak(const std::string& notice) {
  LeaveAfterNotice(notice, [this] {
    CalledOnce_MaintananceBreak = false;
    Log::Info(std::string(37, 'X'));
  });
}

// A second request would load the game anew, over the match that has just begun.
void MatchMakingLobbyController::LoadGame() {
  // The order of the two tests matters: without a current game the flag stays false, so
  // ExitToLobby remains possible.
  if (!GameManager::instance()->CurrentGame() || std::exchange(gameRequested_, true)) return;
  GameManager::instance()->LoadGameScene(0);
}

void MatchMakingLobbyController::LoadGameConfig() {
  // The configuration is copied once and kept, so later steps do not depend on the current game
  // still being there.
  if (const auto* game = GameManager::instance()->CurrentGame(); game && !gameConfig)
    gameConfig.emplace(*game);
  if (!gameConfig) return Enter(EXIT);
  // Decided before the rooms and the maintenance setting are looked at, so a maintenance break
  // does not close the single-player game.
  if (IsSinglePlayer()) return Enter(START_GAME_OFFLINE);
  LeaveRoomAndLobby();
  Enter(CheckMaintainacneBreak() ? MAINTAINANCE_BREAK : LOGIN_TO_FB);
}

// Settings that arrive later are noted, but only the next check would heed them.
bool MatchMakingLobbyController::CheckMaintainacneBreak() {
  isMaintananceBreak = Use<RemoteSettings>().GetBool(MaintenanceKey);
  Use<RemoteSettings>().OnUpdated.Add(
      this, [this] { isMaintananceBreak = Use<RemoteSettings>().GetBool(MaintenanceKey); });
  return isMaintananceBreak;
}

void MatchMakingLobbyController::MaintainanceBreak() {
  // This step is repeated until EXIT takes over a second or so later. The flag allows one notice
  // and one pending exit.
  if (!std::exchange(CalledOnce_MaintananceBreak, true)) LeaveAfterBreak(kMaintenanceNotice);
}

void MatchMakingLobbyController::ExitToLobby() {
  // A Permit that came after the watchdog still counts, and the others are on their way to the match.
  if (CalledOnce_ExitToLobby || gameRequested_) return;
  if (Client().InRoom()) Xebug::Trace("ExitToLobby: InRoom");
  if (Client().InLobby()) Xebug::Trace("ExitToLobby: InLobby");
  if (Client().IsConnectedAndReady()) {
    Xebug::Trace("ExitToLobby: IsConnected");
    Client().Disconnect();
  }
  // The flag is set only after this test, so that without a game manager the next tick tries
  // again.
  if (!GameManager::instance()) return;
  CalledOnce_ExitToLobby = true;
  GameManager::instance()->GoToLobby();
}

void MatchMakingLobbyController::OnAppPause(bool pause) {
  Xebug::Trace(fmt::format("OnApplicationPause: {}", TrueOrFalse(pause)));
  isPaused = pause;
  if (!pause) return;
  Client().Disconnect();
  // The connection is already gone, so the search is not taken up again on return: the screen is
  // on its way to the lobby.
  LeaveAfterBreak("Application was paused!");
}

void MatchMakingLobbyController::OnAppFocus(bool focus) {
  Xebug::Trace(fmt::format("OnApplicationFocus: {}", TrueOrFalse(isPaused)));
  isPaused = !focus;
}

void MatchMakingLobbyController::OnForceQuitMatchmaking(GameManager& sender,
                                                        const GameLifeCycleEventArgs& args) {
  if (args.StateChangeCommand != StateChangeCommand::GAME_QUIT || !Client().IsConnectedAndReady()) return;
  // The loop is ended and the state parked before the room is left, so that no further step starts
  // connecting or searching during the quit.
  alieve = false;
  currentState = DO_NOTHING;
  Xebug::Trace("OnForceQuitMatchmaking! GAME_QUIT");
  if (Client().InRoom()) Xebug::Trace("InRoom!");
  if (Client().InLobby()) Xebug::Trace("InLobby!");
  LeaveRoomAndLobby();
  if (Client().IsConnected()) {
    Xebug::Trace("IsConnected!");
    Client().Disconnect();
  }
  sender.OnGameStateChanged.Remove(Owner(this));
}

void MatchMakingLobbyController::StartGameOffline() {
  // The state stays START_GAME_OFFLINE while the animation and the delays run, so each later tick
  // comes back here and must do nothing.
  if (std::exchange(CalledOnce_StartGame_Offline, true)) return;
  Log::Info("STARTING GAME OFFLINE!");
  if (Bid::instance()) Bid::instance()->UpdateChipsAnim({this, [this] { SpinForComputer(); }});
}

void MatchMakingLobbyController::SpinForComputer() {
  _PlayerSlot->SetProfilePic(KelvorGoldProfile::instance()->ClientPic());
  _PlayerSlot->SetProfileName(KelvorGoldProfile::instance()->ClientName());
  _OpponantSlot->Spin();
  // Both delays start now. The reel is told to stop at 2.5 seconds and the game loads at 4, which
  // leaves 1.5 for the reel to stop and the opponent to be seen.
  After(kComputerRevealDelay, [this] { RevealComputer(); });
  After(kOfflineLoadDelay, [this] {
    // The player may have paused the app during the delay. LoadGame does not test StandBy itself,
    // so the match would otherwise load over the exit.
    if (!StandBy) LoadGame();
  });
}

void MatchMakingLobbyController::RevealComputer() {
  // Name and picture are read with the same index, so that they belong to one profile.
  const std::string name = ProfileLoader::instance()->GetNameByIndex(0);
  const Sprite picture = ProfileLoader::instance()->GetProfilePicByIndex(0);
  // The opponent is stored in both objects only once the reel has stopped, together with what the
  // slot then shows.
  Reveal(name, picture, [name, picture] {
    KelvorGoldProfile::instance()->opponentName = LoginManager::instance()->opponentName = name;
    KelvorGoldProfile::instance()->opponentPic = LoginManager::instance()->opponentPic = picture;
  });
}

void MatchMakingLobbyController::Reveal(std::string name, Sprite picture, Action then) {
  _OpponantSlot->keepSpinning = false;
  // The observer runs after this method has returned, so it holds copies of the name, the picture
  // and the action. Capturing the parameters by reference would leave it with dangling ones.
  _OpponantSlot->OnSpinStopObserver.Add(this, [=, this](Sprite) {
    _OpponantSlot->SetProfilePic(picture);
    _OpponantSlot->SetProfileName(name);
    then();
  });
}

}  // namespace kelvor::KelvorMatchmaking
