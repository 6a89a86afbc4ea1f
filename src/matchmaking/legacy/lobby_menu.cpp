/*
 * Takes the player from the current game's configuration to a joined or newly created room, and
 * back out again. StartMatchmaking leads through connection and lobby to TryJoinRoom, each step
 * continued by a callback of the room client. Searching goes on until m_TableJoinTimeout is spent,
 * then TryCreateRoom takes over. Repeated failures end in AbandonSearch, which offers the retry
 * button, while OnBack closes the game. The countdown and joinTimeout_ run beside these steps, so
 * the ways out have to stop them.
 */
#include "matchmaking/legacy/lobby_menu.h"

#include "lobby/backend/player_profile.h"
#include "lobby/boot/authentication_manager.h"
#include "lobby/identity/login_manager.h"
#include "platform/engine/core/log.h"
#include "platform/engine/host/input.h"
#include "platform/engine/time/clock.h"
#include "platform/services/device.h"
#include "platform/services/remote_settings.h"
#include "platform/ui/text/utf8.h"
#include "shell/debug/xebug.h"
#include "shell/game/game_manager.h"

namespace kelvor {
namespace {
using namespace KelvorMatchmaking;
using namespace IdentityAndSocial;
using DurvKit::GameManagementSystem::GameManager;

constexpr float kLeaveDelay = 3.5f;
// Asking a nearby server once a frame would, on a fast display, be taken for a flood.
constexpr float kJoinRetryPause = 0.03f;
// Used for connecting and for creating a room. Both counters rise before the attempt, so 3 means
// three attempts in all.
constexpr int kMostTries = 3;
constexpr int kLongestNickname = 24;

void LogWhereabouts(const char* mark) {
  Log::Info("{}: InRoom: {}, InLobby: {}", mark, TrueOrFalse(Client().InRoom()),
            TrueOrFalse(Client().InLobby()));
}
}  // namespace

void MatchMakingLobbyMenu::OnStart() {
  LeaveRoomAndLobby();
  m_BackButton->OnClick.Set(this, [this] { OnBack(); });
  ReadConfiguration();
}

void MatchMakingLobbyMenu::OnUpdate() {
  if (Use<Input>().BackPressed() && Use<Device>().AndroidApiLevel() > 0) OnBack();
}

void MatchMakingLobbyMenu::ReadConfiguration() {
  const auto* game = GameManager::instance()->CurrentGame();
  if (!game) return OnBack();
  selectedLobbyConfig = NewMPLobbyConfig(*game);
  Log::Info("GameId - {}ServerPluginName - {}", selectedLobbyConfig.GameId,
            selectedLobbyConfig.ServerPluginName);
  if (Use<RemoteSettings>().GetBool(MaintenanceKey)) return LeaveAfterNotice(kMaintenanceNotice);
  StartMatchmaking();
}

void MatchMakingLobbyMenu::StartMatchmaking() {
  countdown_.Stop();
  m_GameStarted = false;
  const bool reachable = Use<Device>().IsNetworkAvailable();
  m_MessageBox->SetText(reachable ? "# L O A D I N G . . ." : "No Internet!");
  m_LoadingImage->node().SetActive(reachable);
  if (!reachable) return OfferRetry();
  m_RetryButton->node().SetActive(false);
  TryConnectToPhoton();
}

void MatchMakingLobbyMenu::TryConnectToPhoton() {
  if (Client().IsConnected()) return TryJoinLobby();
  ++connectionTrialCounter;
  const std::string name = LoginManager::instance()->LoginInfo().name;
  // Other members list this player under the first word of the nickname, so OnMemberLeft can match
  // the two.
  Client().nickname = name.empty() ? "Mr.IDK" : utf8::FirstCharacters(name, kLongestNickname);
  Client().Connect();
}

void MatchMakingLobbyMenu::OnDisconnected(rooms::DisconnectCause cause) {
  // A disconnect that this client asked for is no failure. Without this line it would be answered
  // with a new connection.
  if (cause == rooms::DisconnectCause::ByClient) return;
  if (connectionTrialCounter < kMostTries) return TryConnectToPhoton();
  // After the third attempt the counter is 3 and the test above fails. Starting again from 0 gives
  // the retry button three new attempts.
  connectionTrialCounter = 0;
  m_MessageBox->SetText("Can not connect to matchmaking server");
  AbandonSearch();
}

void MatchMakingLobbyMenu::TryJoinLobby() {
  // Already in the lobby, the handler is called directly, so that the countdown and the search
  // start on this path too.
  if (Client().InLobby()) return OnJoinedLobby();
  Client().JoinLobby();
}

void MatchMakingLobbyMenu::OnJoinedLobby() {
  // Taken once per search and not per request, so all repeated requests share one time limit.
  matchmakingStartTime = Use<Clock>().Time();
  countdown_.Stop();
  countdown_ = StartRoutine(Countdown());
  StartSearchUi();
  TryJoinRoom();
}

void MatchMakingLobbyMenu::TryJoinRoom() {
  joinTimeout_.Cancel();
  // With the default of 5 seconds, refused requests are repeated until more than 5 have passed
  // since the lobby was joined. Then a room is created, with its own three attempts.
  if (Use<Clock>().Time() - matchmakingStartTime > m_TableJoinTimeout) {
    Log::Info("Room join timed out. could not find any room.");
    roomCreateTrialCounter = 0;
    return TryCreateRoom();
  }
  // Returns before the timer is set, so this failure is not retried.
  if (!RequestRandomRoom(selectedLobbyConfig))
    return m_MessageBox->SetText("Could not join Room !!! Try again later.");
  m_MessageBox->SetText("Searching for game room");
  joinTimeout_ = Delay(m_TableJoinTimeout, [this] {
    Log::Info("Room join timeout!");
    if (!m_JoinedRoom) TryJoinRoom();
  });
}

void MatchMakingLobbyMenu::OnJoinRandomFailed(const std::string&) {
  joinTimeout_.Cancel();
  // The pending retry is held in joinTimeout_, where OnBack and OnJoinedRoom can cancel it.
  joinTimeout_ = Delay(kJoinRetryPause, [this] {
    TryJoinRoom();
    joinTimeout_.Cancel();
  });
}

void MatchMakingLobbyMenu::TryCreateRoom() {
  ++roomCreateTrialCounter;
  RequestNewRoom(selectedLobbyConfig);
}

void MatchMakingLobbyMenu::OnCreateRoomFailed(const std::string&) {
  if (roomCreateTrialCounter < kMostTries) {
    Log::Info("Room creation failed. trying again");
    return TryCreateRoom();
  }
  Log::Info("Room creation failed after 3 trials");
  m_LoadingImage->node().SetActive(false);
  m_MessageBox->SetText("Matchmaking failed");
  AbandonSearch();
}

void MatchMakingLobbyMenu::OfferRetry() {
  m_RetryButton->node().SetActive(true);
  m_RetryButton->OnClick.Set(this, [this] { StartMatchmaking(); });
}

// Stopping the countdown matters beyond the display: left running, it could still add bots and
// claim the master role for a search that was given up.
void MatchMakingLobbyMenu::AbandonSearch() {
  OfferRetry();
  searchView->SetActive(false);
  m_Players.clear();
  countdown_.Stop();
}

void MatchMakingLobbyMenu::LeaveAfterNotice(const std::string& notice) {
  ShowNotice(notice);
  Delay(kLeaveDelay, [this] { OnBack(); });
}

void MatchMakingLobbyMenu::OnBack() {
  // Both are stopped before the room is left, so that neither asks for a room or claims the master
  // role afterwards.
  countdown_.Stop();
  joinTimeout_.Cancel();
  LogWhereabouts("PUK_01");
  LeaveRoomAndLobby();
  LogWhereabouts("PUK_02");
  GameManager::instance()->CloseGame();
}

void MatchMakingLobbyMenu::OnAppPause(bool paused) {
  Log::Info(paused ? "Activity paused!" : "Activity resumed!");
  if (paused) {
    m_ApplicationPaused = true;
    AbandonSearch();
    LeaveRoomAndLobby();
  } else if (m_ApplicationPaused) {
    // The pause has already given up the room, so coming back leads to the lobby and not into the
    // old search. A resume with no pause before it does nothing.
    GameManager::instance()->GoToLobby();
  }
}

void MatchMakingLobbyMenu::OnDestroy() { Log::Info("Matchmaking Scene destroyed!"); }

void MatchMakingLobbyMenu::OnLoginClicked() {
  m_LoginButton->node().SetActive(false);
  m_MessageBox->SetText("");
  m_LoadingImage->node().SetActive(true);
  AuthenticationManager::instance()->StartAuthentication();
  StartMatchmaking();
}

void MatchMakingLobbyMenu::OnProfileUpdated() {
  Log::Info("Profile updated");
  PlayerProfile::instance()->OnProfileUpdated.Remove(Owner(this));
}

}  // namespace kelvor
