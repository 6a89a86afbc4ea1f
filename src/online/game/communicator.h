// Communicator: the match scene's link to the room. It binds the seats to the members, tells the server that
// this one is ready, passes events both ways, and takes the player out of a match that cannot go on.
#pragma once

#include <set>

#include "match_protocol/event_codes.h"
#include "online/game/km3mp_game_controller.h"

namespace kelvor::KelvorMatch3MP {

// Its object carries a network view.
class Communicator : public rooms::RoomListener {
 public:
  static constexpr int kNoSeat = -1;

  Ref<KM3MPGameController> gameController;

  // Seats the master client first and the others round the ring, shows the local seat in the scene's first
  // view and reports ready. Answers the local seat, or kNoSeat where there is no room or it does not fit the
  // scene.
  int InitAllPlayers();
  Ref<KelvorPlayer> GetPlayerObjectByActorId(int actorId) const;
  void SendEvent(EventCodes code, const IData& data);
  void ExecuteMove(const std::string& text);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;
  void OnEvent(const rooms::RoomEvent& event) override;
  void OnMemberLeft(const rooms::Member& member) override;
  void OnDisconnected(rooms::DisconnectCause cause) override;

  void PlayerReady(const rooms::Member& sender);
  void OnClientPlayCard(int playerIdx, int cardIdx, const KelvorCard& card, int row, int column,
                        float waitTime);
  void OnClientMoveEnd(int playerIndex) { SendEvent(EventCodes::MOVE_END, MoveEndData(playerIndex)); }

  void OnDeal(const rooms::RoomEvent& event);
  void OnToggle(const rooms::RoomEvent& event);
  void OnForceKick();
  void OnHalt(const rooms::RoomEvent& event);
  void OnGameEnd(const rooms::RoomEvent& event);

  void LateChekGameStart();
  void DelayExit();

  KelvorPlayers allPlayers;
  std::vector<Ref<KelvorPlayerVisual>> allPlayerVisuals;
  // On the master client: the actor numbers of the members that are ready.
  std::set<int> readyMembers_;
  int _localPlayerIndex = kNoSeat;
  bool isHalted = false;
  bool isGameEnd = false;
  bool cardDistributionDone = false;
  bool isStartGameReised = false;
  bool isPaused = false;
};

}  // namespace kelvor::KelvorMatch3MP
