// MatchMakingLobbyController: the screen between the lobby and a game. A state machine, stepped once a tick,
// takes the entry fee and finds the opponent: the computer for the single-player game, and for any other a
// room with another player or a bot. Every failure ends in the lobby.
//
// lobby_controller.cpp holds the tick, the ways out and the offline road; room_search.cpp the way from the
// login into a room; room_start.cpp what the members tell each other there.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "matchmaking/game_room.h"
#include "matchmaking/profile_info.h"
#include "matchmaking/widgets/slot.h"
#include "platform/engine/core/single_instance.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/room_listener.h"
#include "shell/game/game_manager.h"

namespace kelvor::IdentityAndSocial {
struct LoginInfo;
}

namespace kelvor::KelvorMatchmaking {

enum class MatchmakingStates {
  DO_NOTHING,
  LOAD_GAME_CONFIG,
  MAINTAINANCE_BREAK,
  EXIT,
  LOGIN_TO_FB,
  CONNECT_TO_PHOTON,
  JOIN_LOBBY,
  JOIN_ROOM,
  WAIT_FOR_PLAYER,
  ADD_BOT_TO_ROOM,
  CREATE_ROOM,
  START_GAME,
  START_GAME_OFFLINE,
  MASTER_CLIENT_SWITCHED,
};

// Its object also carries the network view.
class MatchMakingLobbyController : public rooms::RoomListener,
                                   public SingleInstance<MatchMakingLobbyController> {
 public:
  Ref<KelvorMatchmaking::Slot> _PlayerSlot;
  // Needs playOnStart off and keepSpinning on, or no opponent is revealed.
  Ref<KelvorMatchmaking::Slot> _OpponantSlot;
  // Seconds from tick to tick.
  float loopingDuration = 1;
  // Shows each tick's status at the start of the next.
  Ref<Text> _StateDebug;
  // For an opponent whose own picture cannot be fetched.
  Sprite defaultOpponentPic;

  // The player's login picture has been downloaded, or has failed to: name and picture.
  Event<const std::string&, Sprite> OnLoadFBProfileInfoObservers;

  MatchmakingStates CurrentState() const { return currentState; }

  // These only write to the on-screen log, and the room client does not call them.
  static void OnPlayerConnected(const rooms::Member& member);
  static void OnPlayerDisconnected(const rooms::Member& member);

 private:
  using GameManager = DurvKit::GameManagementSystem::GameManager;

  // When a request went out, while it waits for its answer.
  class Request {
   public:
    bool IsOut() const { return sentAt_.has_value(); }
    double Elapsed() const;
    void Send();
    void Clear() { sentAt_.reset(); }

   private:
    std::optional<double> sentAt_;
  };

  void OnWake() override;
  void OnStart() override;
  void OnAppPause(bool pause) override;
  void OnAppFocus(bool focus) override;
  void OnForceQuitMatchmaking(GameManager& sender,
                              const DurvKit::GameManagementSystem::GameLifeCycleEventArgs& args);

  Routine Tick();
  // Answers the status text.
  const char* RunStep();
  void CheckInternet();
  // A screen that is leaving goes nowhere else.
  void Enter(MatchmakingStates state);
  void After(float seconds, Action action);
  void Fail(const std::string& notice);
  void LeaveAfterNotice(const std::string& notice, Action beforeExit = {});
  void LeaveAfterBreak(const std::string& notice);
  void LoadGame();

  void LoadGameConfig();
  bool IsSinglePlayer() const { return gameConfig->GameName == "Kelvor"; }
  bool CheckMaintainacneBreak();
  void MaintainanceBreak();
  void ExitToLobby();

  void StartGameOffline();
  void SpinForComputer();
  void RevealComputer();
  // Stops the reel at the end of its step on this opponent.
  void Reveal(std::string name, Sprite picture, Action then);

  void LoginToFB();
  void AskToLogIn();
  void AwaitIdentity();
  void AdoptIdentity(const IdentityAndSocial::LoginInfo& identity);
  void ConnectToPhoton();
  void StartLobbySearch();
  void JoinLobby();
  void JoinRoom();
  void CreateRoom();
  void OnConnected() override;
  void OnDisconnected(rooms::DisconnectCause cause) override;
  void OnJoinedLobby() override;
  void OnJoinRandomFailed(const std::string& reason) override;
  void OnCreatedRoom() override;
  void OnCreateRoomFailed(const std::string& reason) override;

  void HandleRemoteCalls();
  void OnJoinedRoom() override;
  void OnMemberEntered(const rooms::Member& member) override;
  void OnMasterChanged(const rooms::Member& master) override;
  void SendProfile();
  void WaitForOpponantPlayer();
  void AddBotToRoom();
  void StartGame();
  void CallMembersToGame();
  bool IsAloneWithBot() const { return MemberCount() == 1 && CalledOnce_AddBotToRoom; }
  // Players may have chosen the same portrait, so only the member's own call tells its own profile coming
  // back.
  void LobbyProfileSync(const rooms::Member& sender, const std::string& playerName,
                        const std::string& profilePic_url);
  void LoadGameScene(const rooms::Member& sender);
  void FinaleCheck(const rooms::Member& sender);
  void Permit(const rooms::Member& sender);
  void GiveUpStart();

  MatchmakingStates currentState = MatchmakingStates::DO_NOTHING;
  std::optional<GameConfig> gameConfig;
  std::optional<ProfileInfo> profileInfo;
  std::optional<ProfileInfo> OpponentProfileInfo;
  // The screen is leaving for the lobby, and no longer heeds the room client's callbacks.
  bool StandBy = false;
  bool alieve = true;
  bool isPaused = false;
  bool gameRequested_ = false;

  bool isMaintananceBreak = false;
  bool waitTillFBLogin = false;
  bool waitTillFBLogin_windowCloseDelay = false;
  bool ConnectedToMaster = false;
  bool CanRetryJoiningRoom = false;
  bool reelStarted_ = false;
  Request lobbyRequest_, roomSearch_, roomCreation_, playerWait_;
  int JoinLobbyFailCounters = 0;
  int createRoomFailedCounter = 0;
  int profilesReceived_ = 0;
  // The actor numbers of the members that are ready to load the game.
  std::set<int> finalecheck;
  Timer roomDeadline_;

  bool CalledOnce_MaintananceBreak = false;
  bool CalledOnce_ExitToLobby = false;
  bool CalledOnce_ConnectToPhoton = false;
  bool CalledOnce_AddBotToRoom = false;
  bool CalledOnce_StartGame = false;
  bool CalledOnce_StartGame_Offline = false;
  bool CalledOnce_NoInternet = false;
};

}  // namespace kelvor::KelvorMatchmaking
