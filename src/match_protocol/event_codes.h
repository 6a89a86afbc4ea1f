// The events of an online match, as the one-byte codes under which they travel through the room.
#pragma once

#include <cstdint>

namespace kelvor::KelvorMatch3MP {

enum class EventCodes : std::uint8_t {
  START_GAME = 1,    // The master client, once every member is ready: kStartGameContent.
  CARD_DIST = 20,    // The server: the four start cards, then one equal slice a seat.
  MOVE = 30,         // A member for its own seat; the server for bots and time-outs: MoveData.
  TOGGLE = 40,       // The server opens a turn: ToggleData.
  MOVE_END = 50,     // Every member, when it has shown a move: MoveEndData.
  HALT = 60,         // The server, when a member has left: HaltData.
  FORCE_KICK = 70,   // The server gives up before the deal.
  START_TIMER = 80,  // Every member, as its match scene starts: StartTimerData.
  GAME_END = 99,     // The server: GameEnd.
};

inline constexpr char kStartGameContent[] = "Start Game";
// The name under which a room asks for the match server.
inline constexpr char kMatchPluginName[] = "KelvorMatch";

}  // namespace kelvor::KelvorMatch3MP
