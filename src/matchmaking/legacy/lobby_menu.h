// MatchMakingLobbyMenu: an older matchmaking screen, which no scene of the app holds. It needs no login and
// takes no fee, shows up to four players under a countdown, and fills the empty seats with bots.
//
// lobby_menu.cpp holds the way into a room and out again; lobby_menu_room.cpp the players and the start.
#pragma once

#include <string>
#include <vector>

#include "matchmaking/game_room.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/room_listener.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvor {

using NewMPLobbyConfig = KelvorMatchmaking::GameConfig;

struct LobbyPlayer {
  std::string m_Name;
  // The picture's address, by which players are told apart.
  std::string m_Pic;
  Sprite m_Sprite;

  const std::string& GetName() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  const std::string& GetPic() const { return m_Pic; }
  void SetPic(std::string pic) { m_Pic = std::move(pic); }
  const Sprite& GetSprite() const { return m_Sprite; }
  void SetSprite(Sprite sprite) { m_Sprite = std::move(sprite); }
};

// Its object carries the network view.
class MatchMakingLobbyMenu : public rooms::RoomListener {
 public:
  Ref<Button> m_BackButton, m_LoginButton, m_RetryButton;
  Ref<Image> m_LoadingImage;
  Ref<Text> m_MessageBox;
  // At least four of each. A picture's object carries its waiting animator, and lies two levels under its
  // frame.
  std::vector<Ref<Image>> m_PlayerLobbyPics;
  std::vector<Ref<Text>> m_PlayerLobbyName;
  Ref<Text> waitingTimer;
  Ref<Node> searchView;
  // For a player whose identity has no picture.
  std::string defaultPicUrl;

  float m_WaitForPlayerTimeout = 14;
  float m_TableJoinTimeout = 5;
  // The bots come when the countdown has this long to go.
  float m_BotShow = 2;

  const std::vector<LobbyPlayer>& Players() const { return m_Players; }

  void StartMatchmaking();
  void OnBack();
  // Starts the backend sign-in and the search together.
  void OnLoginClicked();
  // For PlayerProfile's update event, which it then leaves.
  void OnProfileUpdated();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnAppPause(bool paused) override;
  void OnDestroy() override;

  void ReadConfiguration();
  void TryConnectToPhoton();
  void TryJoinLobby();
  void TryJoinRoom();
  void TryCreateRoom();
  void OfferRetry();
  void AbandonSearch();
  void LeaveAfterNotice(const std::string& notice);
  void OnConnected() override { TryJoinLobby(); }
  void OnDisconnected(rooms::DisconnectCause cause) override;
  void OnJoinedLobby() override;
  void OnJoinRandomFailed(const std::string& reason) override;
  void OnCreateRoomFailed(const std::string& reason) override;

  void OnCreatedRoom() override;
  void OnJoinedRoom() override;
  void OnMemberEntered(const rooms::Member& member) override;
  void OnMemberLeft(const rooms::Member& member) override;
  void OnMasterChanged(const rooms::Member& master) override;
  void StartSearchUi();
  void ArrangeForTwo();
  void SendProfile();
  void LobbyProfileSync(const std::string& playerName, const std::string& profilePic);
  void AddPlayer(const std::string& name, const std::string& pic);
  LobbyPlayer* FindPlayer(const std::string& pic);
  void ShowPlayers();
  Routine Countdown();
  void AddBotsToGame();
  void StartMatchAfter(float seconds);
  void StartMatch();
  void LoadGameScene(const rooms::Member& sender);

  std::vector<LobbyPlayer> m_Players;
  NewMPLobbyConfig selectedLobbyConfig;
  std::string m_NameToDisplay, m_Pic;
  RoutineHandle countdown_;
  Timer joinTimeout_;
  double matchmakingStartTime = 0;
  int connectionTrialCounter = 0;
  int roomCreateTrialCounter = 0;
  bool m_BotGenerated = false;
  bool m_UiSetupComplete = false;
  bool m_GameStarted = false;
  bool m_ApplicationPaused = false;
  bool m_JoinedRoom = false;
};

}  // namespace kelvor
