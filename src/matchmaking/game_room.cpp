/*
 * Wraps the room client for matchmaking: finding or creating a room for a game, closing and
 * leaving it, and filling empty seats with bots. Requests only start the work, so their outcome
 * has to be learnt elsewhere. The game id ties the two ways into a room together: new rooms list
 * it, and random joins filter on it.
 */
#include "matchmaking/game_room.h"

#include "cardkit/profiles/bot_profile_mp.h"
#include "match_protocol/room_properties.h"
#include "platform/engine/core/log.h"
#include "platform/engine/values/number_text.h"
#include "platform/rooms/network_view.h"
#include "shell/ui/toast_notification.h"

namespace kelvor::KelvorMatchmaking {
namespace {
constexpr int kPlayerTtlMilliseconds = 10;
constexpr float kNoticeSeconds = 3;
}  // namespace

GameConfig::GameConfig(const DurvKit::GameManagementSystem::Game& game)
    : GameName(game.m_DisplayName),
      MaxPlayerCount(game.m_MaxPlayerCount),
      ServerPluginName(game.m_MultiplayerPluginName),
      GameId(game.m_Id) {}

int MemberCount() { return Client().InRoom() ? Client().CurrentRoom()->MemberCount() : 0; }

// Outside a room MemberCount is 0 and there is no room to ask for its limit, so InRoom is tested
// first.
bool IsRoomFull() { return Client().InRoom() && MemberCount() == Client().CurrentRoom()->MaxPlayers(); }

bool IsFromMaster(const rooms::Member& sender) {
  return Client().InRoom() && Client().CurrentRoom()->IsMaster(sender);
}

bool RequestRandomRoom(const GameConfig& config) {
  // The id travels as text but must read as a 32-bit integer. Otherwise no request is sent and the
  // caller gets false; true means only that the request went out.
  if (!ParseNumber<std::int32_t>(config.GameId)) {
    Log::Error("Invalid ID !!");
    return false;
  }
  Client().JoinRandomRoom({{room_property::kGameId, config.GameId}},
                          static_cast<std::uint8_t>(config.MaxPlayerCount), config.ServerPluginName);
  return true;
}

void RequestNewRoom(const GameConfig& config) {
  Client().CreateRoom({.maxPlayers = config.MaxPlayerCount,
                       .properties = {{room_property::kGameId, config.GameId}},
                       .listed = {room_property::kGameId},
                       .plugin = config.ServerPluginName,
                       .playerTtl = kPlayerTtlMilliseconds});
}

void CloseAndHideRoom() {
  Client().SetRoomOpen(false);
  Client().SetRoomVisible(false);
}

void LeaveRoomAndLobby() {
  // Each step is taken only if it applies, so this can be called from any state, including when
  // already out of both.
  if (Client().InRoom()) Client().LeaveRoom();
  if (Client().InLobby()) Client().LeaveLobby();
}

void SeatBots(rooms::NetworkView& view, int firstSeat, int endSeat) {
  rooms::Properties properties;
  // endSeat is exclusive: 2 and 4 seat bots at 2 and 3, under the keys for Bot2 and Bot3.
  for (int seat = firstSeat; seat < endSeat; ++seat) {
    const auto [name, picture] = BotProfileMP::instance()->GetRandomProfileMP();
    Log::Info("Bot{} name - {}", seat, name);
    // Each bot's profile is sent to everyone by a call of its own, while the same name and picture
    // are also gathered for the room's properties.
    view.Call(kLobbyProfileSync, rooms::CallTarget::All, {name, picture});
    properties[room_property::BotName(seat)] = name;
    properties[room_property::BotPic(seat)] = picture;
  }
  // All bots are written in one update; with no seat to fill, the room is left untouched.
  if (!properties.empty()) Client().SetRoomProperties(std::move(properties));
}

void ShowNotice(const std::string& text) {
  // With no toast object present the notice is silently dropped.
  if (const auto toast = DurvKit::Utility::ToastNotification::instance())
    toast->Show(text, true, kNoticeSeconds);
}

}  // namespace kelvor::KelvorMatchmaking
