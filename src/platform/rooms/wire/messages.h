// What a room client and the room service say to each other: one JSON object a text frame, named by its `op`.
// docs/server.md describes the protocol.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kelvor::rooms {

using Properties = std::map<std::string, std::string>;

inline constexpr std::size_t kMaxRequestBytes = 16 * 1024;
// Replies wrap what members sent, and escape it anew.
inline constexpr std::size_t kMaxReplyBytes = 128 * 1024;

// The keys of an event's parameter table.
inline constexpr int kPluginTextKey = 0, kContentKey = 1, kSenderKey = 2;

struct Member {
  int actor = 0;
  std::string nickname;

  bool operator==(const Member&) const = default;
};

// The member after `actor` in the ring: the next higher actor number, wrapping to the lowest. `members` is in
// order of actor number and not empty.
const Member& NextInRing(const std::vector<Member>& members, int actor);

// Any JSON value in its text form: a JSON string's own characters, or else the value's JSON.
struct Value {
  std::string text;
  bool isString = true;
};

namespace wire {

// From the client.

struct Hello {
  static constexpr std::string_view kOp = "hello";
  std::string version;
  std::string nickname;
};
struct JoinLobby {
  static constexpr std::string_view kOp = "joinLobby";
};
struct LeaveLobby {
  static constexpr std::string_view kOp = "leaveLobby";
};
struct JoinRandom {
  static constexpr std::string_view kOp = "joinRandom";
  Properties expect;
  int maxPlayers = 0;  // 0: any.
  // The plugin of the rooms to look in; empty: rooms without one. None: any room, as older clients ask.
  std::optional<std::string> plugin;
};
struct Create {
  static constexpr std::string_view kOp = "create";
  int maxPlayers = 0;
  Properties properties;
  std::vector<std::string> listed;  // The properties that a random join can ask for.
  std::string plugin;               // Empty: none.
  int playerTtl = 0;                // Milliseconds. Nobody rejoins, so no place is kept for that long.
};
struct Leave {
  static constexpr std::string_view kOp = "leave";
};
struct RoomChange {
  std::optional<Properties> properties;
  std::optional<bool> open;
  std::optional<bool> visible;
};
struct SetRoom : RoomChange {
  static constexpr std::string_view kOp = "setRoom";
};
struct ClaimMaster {
  static constexpr std::string_view kOp = "claimMaster";
};
struct Invocation {
  int view = 0;
  std::string method;
  std::vector<std::string> args;
};
enum class Target { Others, Master };
struct Call : Invocation {
  static constexpr std::string_view kOp = "call";
  Target target = Target::Others;
};
struct Raise {
  static constexpr std::string_view kOp = "raise";
  unsigned char code = 0;
  Value content;
};

using Request =
    std::variant<Hello, JoinLobby, LeaveLobby, JoinRandom, Create, Leave, SetRoom, ClaimMaster, Call, Raise>;

// From the service.

struct Welcome {
  static constexpr std::string_view kOp = "welcome";
};
struct JoinedLobby {
  static constexpr std::string_view kOp = "joinedLobby";
};
struct LeftLobby {
  static constexpr std::string_view kOp = "leftLobby";
};
struct Joined {
  static constexpr std::string_view kOp = "joined";
  std::string room;
  bool created = false;
  int actor = 0;
  int master = 0;
  int maxPlayers = 0;
  std::vector<Member> members;
  Properties properties;
  bool open = true;
  bool visible = true;
};
struct Entered : Member {
  static constexpr std::string_view kOp = "entered";
};
struct MemberLeft {
  static constexpr std::string_view kOp = "memberLeft";
  int actor = 0;
};
struct Left {
  static constexpr std::string_view kOp = "left";
};
struct RoomChanged : RoomChange {
  static constexpr std::string_view kOp = "roomChanged";
};
struct MasterChanged {
  static constexpr std::string_view kOp = "masterChanged";
  int master = 0;
};
struct Called : Invocation {
  static constexpr std::string_view kOp = "call";
  int sender = 0;
};
struct Event {
  static constexpr std::string_view kOp = "event";
  unsigned char code = 0;
  std::map<int, Value> params;
};
struct Refused {
  static constexpr std::string_view kOp = "refused";
  std::string request;  // The request's op.
  std::string reason;
};

using Reply = std::variant<Welcome, JoinedLobby, LeftLobby, Joined, Entered, MemberLeft, Left, RoomChanged,
                           MasterChanged, Called, Event, Refused>;

// Always valid UTF-8: bytes that are not become U+FFFD.
std::string Encode(const Request& request);
std::string Encode(const Reply& reply);

// None for a frame that is too long, too deeply nested or not wholly a message.
std::optional<Request> DecodeRequest(std::string_view frame);
std::optional<Reply> DecodeReply(std::string_view frame);

}  // namespace wire
}  // namespace kelvor::rooms
