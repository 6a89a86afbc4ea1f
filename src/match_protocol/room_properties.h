// The room properties by which matchmaking finds a room and tells the match who sits at it.
#pragma once

#include <string>

namespace kelvor::room_property {

inline constexpr char kGameId[] = "gId";
// The picture address of the last profile that a member other than the master client has received.
inline constexpr char kOpponentUrl[] = "OpponentUrl";

inline std::string BotName(int seat) { return "Bot" + std::to_string(seat) + "Name"; }
inline std::string BotPic(int seat) { return "Bot" + std::to_string(seat) + "Pic"; }

}  // namespace kelvor::room_property
