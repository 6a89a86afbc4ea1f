// The older screen inside its room: the list of players, the countdown, the bots and the start.
#include <algorithm>

#include "lobby/identity/login_manager.h"
#include "matchmaking/legacy/lobby_menu.h"
#include "platform/engine/core/log.h"
#include "platform/services/picture_download.h"
#include "platform/ui/effects/animator.h"
#include "platform/ui/text/utf8.h"
#include "shell/debug/xebug.h"
#include "shell/game/game_manager.h"

namespace kelvor {
namespace {
using namespace KelvorMatchmaking;
using rooms::CallTarget;
using rooms::RemoteCall;

constexpr std::size_t kWaitingSlots = 4;
// Each costs a download, and any member can announce as many as it likes.
constexpr std::size_t kMostListed = 16;
constexpr float kTakeOverDelay = 1.5f;
constexpr float kNewMasterStartDelay = 1;
constexpr char kWaitingForPlayers[] = "Waiting for players";

void SetWaiting(Image& picture, bool waiting) { picture.node().Require<Animator>().SetEnabled(waiting); }
}  // namespace

// The handlers are in place before OnStart begins the way to a room. The profile call takes two
// arguments, matching what SendProfile passes.
void MatchMakingLobbyMenu::OnWake() {
  View().Handle(kLobbyProfileSync, 2,
                {this, [this](const RemoteCall& call) { LobbyProfileSync(call.args[0], call.args[1]); }});
  View().Handle(kLoadGameScene, 0, {this, [this](const RemoteCall& call) { LoadGameScene(call.sender); }});
}

void MatchMakingLobbyMenu::OnCreatedRoom() {
  m_MessageBox->SetText(kWaitingForPlayers);
  StartMatchAfter(m_WaitForPlayerTimeout);
}

void MatchMakingLobbyMenu::OnJoinedRoom() {
  joinTimeout_.Cancel();
  m_JoinedRoom = true;
  m_MessageBox->SetText(kWaitingForPlayers);
  SendProfile();
  // Only the master times the start, because LoadGameScene ignores the call from any other member.
  if (Client().IsMaster()) StartMatchAfter(m_WaitForPlayerTimeout);
}

void MatchMakingLobbyMenu::OnMemberEntered(const rooms::Member&) {
  // A newcomer has not heard the profiles announced before it came, so each member sends its own
  // again. Members who already list that picture drop the repeat.
  SendProfile();
  // A full room need not wait for the timer set in OnJoinedRoom.
  if (IsRoomFull() && Client().IsMaster()) StartMatch();
}

void MatchMakingLobbyMenu::OnMemberLeft(const rooms::Member& member) {
  // The list holds only the first word of a nickname: a member called "Ann Lee" is found as "Ann".
  const auto player = std::ranges::find(m_Players, utf8::LeadingWord(member.nickname), &LobbyPlayer::m_Name);
  if (player != m_Players.end()) m_Players.erase(player);
  ShowPlayers();
}

void MatchMakingLobbyMenu::OnMasterChanged(const rooms::Member& master) {
  Log::Info("New master client - {}", master.nickname);
  if (!Client().IsMaster()) return;
  // The new master may have set no start timer of its own, since OnJoinedRoom sets one only for
  // the master of that moment. It therefore fills the seats and starts after a short delay.
  AddBotsToGame();
  StartMatchAfter(kNewMasterStartDelay);
}

void MatchMakingLobbyMenu::StartSearchUi() {
  m_Players.clear();
  searchView->SetActive(true);
  // Name and picture must be set before a room is joined, because SendProfile sends these two
  // fields. OnJoinedLobby keeps that order.
  m_NameToDisplay = utf8::LeadingWord(Client().nickname);
  m_Pic = IdentityAndSocial::LoginManager::instance()->LoginInfo().profilePicUrl;
  if (m_Pic.empty()) m_Pic = defaultPicUrl;
  // The flag limits the rearrangement to one pass. On a second, slot 0 would copy the place slot 1
  // had moved to, and both players would lie where slot 2 was.
  if (selectedLobbyConfig.MaxPlayerCount == 2 && !std::exchange(m_UiSetupComplete, true)) ArrangeForTwo();
  AddPlayer(m_NameToDisplay, m_Pic);
}

// The two players move up into the middle of the four places.
void MatchMakingLobbyMenu::ArrangeForTwo() {
  const auto frame = [this](int slot) -> Node& {
    return *m_PlayerLobbyPics.at(slot)->node().Parent()->Parent();
  };
  // Slot 0 has to go first: it takes the old place of slot 1 before slot 1 moves on to that of
  // slot 2. Slots 2 and 3 are hidden.
  for (const int slot : {0, 1}) {
    frame(slot + 2).SetActive(false);
    frame(slot).SetLocalPosition(frame(slot + 1).LocalPosition());
    m_PlayerLobbyName.at(slot)->node().SetLocalPosition(
        m_PlayerLobbyName.at(slot + 1)->node().LocalPosition());
  }
}

void MatchMakingLobbyMenu::SendProfile() {
  View().Call(kLobbyProfileSync, CallTarget::All, {m_NameToDisplay, m_Pic});
}

void MatchMakingLobbyMenu::LobbyProfileSync(const std::string& playerName, const std::string& profilePic) {
  Log::Info("RPC Player name - {}", playerName);
  if (FindPlayer(profilePic) || m_Players.size() >= kMostListed) return;
  Log::Info("Player not already in list, Adding");
  AddPlayer(playerName, profilePic);
}

void MatchMakingLobbyMenu::AddPlayer(const std::string& name, const std::string& pic) {
  m_Players.push_back({name, pic});
  // The player is looked up again by picture when the download ends. By then the list may have
  // grown, shrunk or been cleared, and a pointer kept from here could dangle.
  const auto show = [this, pic](DownloadedPicture picture) {
    // After a network error the player is still shown, by name and with an empty sprite. An empty
    // result without such an error changes nothing.
    if (!picture.sprite && !picture.isNetworkError) return;
    if (LobbyPlayer* player = FindPlayer(pic)) player->m_Sprite = picture.sprite;
    ShowPlayers();
  };
  DownloadPicture(pic, {this, show});
}

// The pointer holds only until m_Players is next changed.
LobbyPlayer* MatchMakingLobbyMenu::FindPlayer(const std::string& pic) {
  const auto player = std::ranges::find(m_Players, pic, &LobbyPlayer::m_Pic);
  return player == m_Players.end() ? nullptr : &*player;
}

void MatchMakingLobbyMenu::ShowPlayers() {
  // All four places are reset first, so that those of departed players show as waiting again.
  for (std::size_t slot = 0; slot < kWaitingSlots; ++slot) {
    SetWaiting(*m_PlayerLobbyPics.at(slot), true);
    m_PlayerLobbyName.at(slot)->SetText("waiting");
  }
  Log::Info("Player count - {}", m_Players.size());
  // The list can hold more players than there are places: with six players and four pictures, the
  // first four are drawn.
  for (std::size_t i = 0;
       i < std::min({m_Players.size(), m_PlayerLobbyPics.size(), m_PlayerLobbyName.size()}); ++i) {
    SetWaiting(*m_PlayerLobbyPics[i], false);
    m_PlayerLobbyPics[i]->sprite = m_Players[i].m_Sprite;
    m_PlayerLobbyName[i]->SetText(m_Players[i].m_Name);
  }
}

Routine MatchMakingLobbyMenu::Countdown() {
  // With the defaults this starts at 14 + 5 = 19, shows 18 after the first second and ends on 0.
  // Bots are due from the tick that shows 2, and later ticks ask again in case this client has
  // become master since.
  for (float remaining = m_WaitForPlayerTimeout + m_TableJoinTimeout; remaining >= 1;) {
    co_await Seconds(1);
    waitingTimer->SetText(std::to_string(static_cast<int>(--remaining)));
    if (remaining <= m_BotShow && Client().IsMaster()) AddBotsToGame();
  }
  // A master client that has not started by now is replaced.
  co_await Seconds(kTakeOverDelay);
  if (!m_GameStarted) Client().ClaimMaster();
}

void MatchMakingLobbyMenu::AddBotsToGame() {
  if (std::exchange(m_BotGenerated, true)) return;
  Log::Info("Adding bots to game!");
  // The room is closed before the members are counted, so that no newcomer takes a seat meant for
  // a bot. With one member in a game for four, SeatBots is given 1 and 4.
  CloseAndHideRoom();
  Log::Info("Player count {} Adding bots!", MemberCount());
  SeatBots(View(), MemberCount(), selectedLobbyConfig.MaxPlayerCount);
}

void MatchMakingLobbyMenu::StartMatchAfter(float seconds) {
  Delay(seconds, [this] { StartMatch(); });
}

void MatchMakingLobbyMenu::StartMatch() {
  // The delay that leads here keeps no handle and cannot be cancelled, so it may end after the
  // room was left.
  if (!Client().InRoom()) return LeaveAfterNotice("An Error Occured !!!");
  Log::Info("Starting match with {} players", MemberCount());
  m_LoadingImage->node().SetActive(false);
  CloseAndHideRoom();
  m_MessageBox->SetText("Starting match");
  // Several timers and a full room can all lead here. The flag is set in LoadGameScene, so a start
  // that comes after it sends no further call.
  if (!m_GameStarted) View().Call(kLoadGameScene, CallTarget::All);
}

void MatchMakingLobbyMenu::LoadGameScene(const rooms::Member& sender) {
  if (!IsFromMaster(sender)) return Log::Warning("LoadGameScene ignored: not from the master client");
  Log::Info("LoadGameScene : {}", TrueOrFalse(m_GameStarted));
  if (std::exchange(m_GameStarted, true)) return;
  // Messages are held back while the scene changes, so that this screen does not consume calls
  // meant for the game.
  Client().SetQueueRunning(false);
  CloseAndHideRoom();
  DurvKit::GameManagementSystem::GameManager::instance()->LoadGameScene(0);
}

}  // namespace kelvor
