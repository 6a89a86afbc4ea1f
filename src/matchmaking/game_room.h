// What every matchmaking screen asks of the room service for a game.
#pragma once

#include <string>

#include "platform/rooms/room_client.h"
#include "shell/game/app_template.h"

namespace kelvor::KelvorMatchmaking {

// The remote setting that closes online play, and what the player is told then.
inline constexpr char MaintenanceKey[] = "DURV_MP_MaintenanceKey";
inline constexpr char kMaintenanceNotice[] = "Maintenance break, Please try again in a few minutes!";

struct GameConfig {
  GameConfig() = default;
  explicit GameConfig(const DurvKit::GameManagementSystem::Game& game);

  std::string GameName;
  int MaxPlayerCount = 0;
  std::string ServerPluginName;
  std::string GameId;
};

inline rooms::RoomClient& Client() { return Use<rooms::RoomClient>(); }
// 0 outside a room.
int MemberCount();
bool IsRoomFull();
bool IsFromMaster(const rooms::Member& sender);

// False, with an error in the log, for a game whose id is no number.
bool RequestRandomRoom(const GameConfig& config);
void RequestNewRoom(const GameConfig& config);
void CloseAndHideRoom();
void LeaveRoomAndLobby();

// Draws a bot for each seat from `firstSeat` up to `endSeat`, announces it to every member and notes it in
// the room's properties.
void SeatBots(rooms::NetworkView& view, int firstSeat, int endSeat);

// The remote calls that all screens share.
inline constexpr char kLobbyProfileSync[] = "LobbyProfileSync";
inline constexpr char kLoadGameScene[] = "LoadGameScene";

// A toast that stays long enough for a failure to be read.
void ShowNotice(const std::string& text);

}  // namespace kelvor::KelvorMatchmaking
