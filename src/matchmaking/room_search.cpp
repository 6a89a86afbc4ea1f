// The online road from the login to a room.
#include "cardkit/dialogs/confirmation_panel.h"
#include "lobby/identity/login_manager.h"
#include "lobby/identity/new_login_panel.h"
#include "lobby/profile/kelvor_gold_profile.h"
#include "matchmaking/lobby_controller.h"
#include "platform/engine/core/log.h"
#include "shell/debug/xebug.h"

namespace kelvor::KelvorMatchmaking {
namespace {
using enum MatchmakingStates;
using IdentityAndSocial::LoginInfo;
using IdentityAndSocial::LoginManager;
using KelvorExtras::KelvorGoldProfile;

constexpr float kIdentityShowSeconds = 1;
constexpr double kLobbyAnswerSeconds = 0.2;
constexpr int kMostLobbyFailures = 12;
constexpr double kRoomSearchSeconds = 5;
constexpr double kRoomCreationSeconds = 5;
constexpr int kMostCreationRefusals = 3;

constexpr char kCreationFailed[] = "Room Creation Failed, Try again!";
}  // namespace

// Polled until an identity is there. One flag holds it back while the login is being asked for,
// the other while the found identity is on show. An empty ID counts as not loaded yet, so the next
// tick looks again.
void MatchMakingLobbyController::LoginToFB() {
  if (waitTillFBLogin) return;
  if (!LoginManager::instance()->IsLoggedIn()) return AskToLogIn();
  const LoginInfo identity = LoginManager::instance()->LoginInfo();
  if (waitTillFBLogin_windowCloseDelay || identity.ID.empty()) return;

  AdoptIdentity(identity);
  _PlayerSlot->SetProfilePic(KelvorGoldProfile::instance()->ClientPic());
  _PlayerSlot->SetProfileName(identity.name);
  waitTillFBLogin_windowCloseDelay = true;
  // The flag set above keeps later ticks from starting a second delay. ConnectedToMaster is
  // cleared at the end so that ConnectToPhoton makes a connection and does not trust an old mark.
  After(kIdentityShowSeconds, [this] {
    ConnectedToMaster = waitTillFBLogin_windowCloseDelay = false;
    Enter(CONNECT_TO_PHOTON);
  });
}

// The flag goes up before the panel shows, or the next tick would ask again. Refusing leaves it up
// and sets StandBy, which makes the network callbacks return at once.
void MatchMakingLobbyController::AskToLogIn() {
  waitTillFBLogin = true;
  const auto refuse = [this] {
    currentState = EXIT;
    StandBy = true;
  };
  ConfirmationPanel::instance()->ShowConfirmationPanel("You must login to continue!",
                                                       {this, [this] { AwaitIdentity(); }}, {this, refuse},
                                                       "Login", "Back", "Confirm");
}

// A guest's identity ends the wait too; the next tick then asks again.
void MatchMakingLobbyController::AwaitIdentity() {
  // Added before the panel opens, so that no answer is missed, and removed at the first one, so
  // that a later load of an identity does not come back here.
  LoginManager::instance()->OnLoadInfoObservers.Add(this, [this](const LoginInfo& identity) {
    LoginManager::instance()->OnLoadInfoObservers.Remove(Owner(this));
    waitTillFBLogin = false;
    AdoptIdentity(identity);
  });
  IdentityAndSocial::NewLoginPanel::instance()->Show();
}

// The others are told where to fetch the picture that the player chose, which the slot shows as well.
void MatchMakingLobbyController::AdoptIdentity(const LoginInfo& identity) {
  // The name is copied because the identity may be gone when the download ends. Without a picture
  // the slot keeps the one it has, but the name is still set and the observers still hear of it,
  // with none as the picture.
  const auto show = [this, name = identity.name](Sprite picture, const std::string&) {
    if (picture) _PlayerSlot->SetProfilePic(picture);
    _PlayerSlot->SetProfileName(name);
    OnLoadFBProfileInfoObservers.Raise(name, picture);
  };
  profileInfo = ProfileInfo(identity.name, KelvorGoldProfile::instance()->ClientPicUrl(), {this, show});
}

// Polled as well. Going on takes both the client's own state and the mark that OnConnected sets.
// The CalledOnce latch lets one Connect out per attempt, and StartLobbySearch opens it again.
void MatchMakingLobbyController::ConnectToPhoton() {
  if (Client().IsConnectedAndReady() && ConnectedToMaster) return StartLobbySearch();
  if (std::exchange(CalledOnce_ConnectToPhoton, true)) return;
  Client().nickname = LoginManager::instance()->LoginInfo().name;
  Client().Connect();
  // After a reconnection the reel still turns, and a second run of steps would wipe the opponent away.
  if (!std::exchange(reelStarted_, true)) _OpponantSlot->Spin();
}

// Gives each search a clean start: the full number of lobby attempts, no request under way, and a
// latch that lets ConnectToPhoton connect again should the connection drop.
void MatchMakingLobbyController::StartLobbySearch() {
  CalledOnce_ConnectToPhoton = false;
  JoinLobbyFailCounters = 0;
  lobbyRequest_.Clear();
  Enter(JOIN_LOBBY);
}

// Sends one request and waits for it over several ticks. Either InLobby here or OnJoinedLobby
// moves on to JOIN_ROOM, whichever notices first. A request without an answer is cleared and
// counted, and the next tick sends another.
void MatchMakingLobbyController::JoinLobby() {
  if (!Client().IsConnectedAndReady()) {
    ConnectedToMaster = false;
    lobbyRequest_.Clear();
    return Enter(CONNECT_TO_PHOTON);
  }
  Log::Info("PHOTON CONNECTED!");
  if (Client().InLobby()) return Enter(JOIN_ROOM);

  if (!lobbyRequest_.IsOut()) {
    lobbyRequest_.Send();
    Client().JoinLobby();
  } else if (lobbyRequest_.Elapsed() > kLobbyAnswerSeconds) {
    lobbyRequest_.Clear();
    if (++JoinLobbyFailCounters >= kMostLobbyFailures) Fail("Join Lobby Failed, Try again!");
  }
}

void MatchMakingLobbyController::JoinRoom() {
  if (!Client().IsConnectedAndReady()) {
    // A lost connection forgets the search, so the next one has its full time. Once out of the
    // lobby, the way back leads through JOIN_LOBBY, where JoinLobby finds the client not ready and
    // enters CONNECT_TO_PHOTON.
    roomSearch_.Clear();
    CanRetryJoiningRoom = ConnectedToMaster = false;
  }
  // A member that has found a room comes here too, and idles in the lobby step until it sees its opponent.
  if (!Client().InLobby()) return StartLobbySearch();

  Log::Info("LOBBY JOINED!: {:.2f}", roomSearch_.Elapsed());
  const bool timedOut = roomSearch_.IsOut() && roomSearch_.Elapsed() > kRoomSearchSeconds;
  if (timedOut) Enter(CREATE_ROOM);
  if (timedOut || !roomSearch_.IsOut()) {
    roomSearch_.Send();
    RequestRandomRoom(*gameConfig);
  } else if (std::exchange(CanRetryJoiningRoom, false)) {
    // One refusal buys one more request, as the exchange uses up the mark. The clock is not
    // restarted: a refusal after 2 seconds leaves 3 for further tries.
    RequestRandomRoom(*gameConfig);
  }
}

// The first tick asks for a room and the later ones only watch the clock. OnCreatedRoom ends the
// step, while a refusal clears roomCreation_ and so makes the next tick ask again.
void MatchMakingLobbyController::CreateRoom() {
  if (!roomCreation_.IsOut()) {
    Log::Info("TIME TO CREATE OWN ROOM!");
    roomCreation_.Send();
    RequestNewRoom(*gameConfig);
  } else if (roomCreation_.Elapsed() > kRoomCreationSeconds) {
    roomCreation_.Clear();
    Fail(kCreationFailed);
  }
}

void MatchMakingLobbyController::OnConnected() {
  if (StandBy) return;
  Xebug::Trace("Wow! You are connected to master :o");
  Log::Info("Connected to photon master server");
  ConnectedToMaster = true;
  StartLobbySearch();
}

void MatchMakingLobbyController::OnDisconnected(rooms::DisconnectCause cause) {
  if (StandBy) return;
  Xebug::Trace("Wow! You are disconnected :o");
  Log::Info("Photon disconnected");
  // Fatal only while a connection is being made, which is when the latch is closed. Later drops
  // are left to the polling steps, which go back and reconnect.
  if (cause != rooms::DisconnectCause::ByClient && CalledOnce_ConnectToPhoton) {
    Fail("OnDis: Server disconnected, Please try again!");
  }
}

void MatchMakingLobbyController::OnJoinedLobby() {
  if (StandBy) return;
  Xebug::Trace("Wow! You joined the lobby :o");
  Log::Info("Lobby Joined");
  lobbyRequest_.Clear();
  Enter(JOIN_ROOM);
}

void MatchMakingLobbyController::OnJoinRandomFailed(const std::string&) {
  if (StandBy) return;
  Xebug::Trace("Wow! You feiled to join random room :o");
  Log::Info("Join room failed");
  // Only leaves a mark: the next JoinRoom tick sends the new request, if the search still has
  // time.
  CanRetryJoiningRoom = true;
}

void MatchMakingLobbyController::OnCreatedRoom() {
  if (StandBy) return;
  Xebug::Trace("Wow! You created a room :o");
  Enter(WAIT_FOR_PLAYER);
}

void MatchMakingLobbyController::OnCreateRoomFailed(const std::string& reason) {
  if (StandBy) return;
  Xebug::Trace(reason);
  // The first two refusals each lead to a new request with five seconds of its own, and the third
  // gives up.
  if (++createRoomFailedCounter >= kMostCreationRefusals) return Fail(kCreationFailed);
  roomCreation_.Clear();
}

}  // namespace kelvor::KelvorMatchmaking
