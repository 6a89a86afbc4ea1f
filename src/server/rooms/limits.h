// The server's time, and the bounds that keep one connection from costing the others anything.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace kelvor::server {

// A length of time, or the time since the server started. The logic is told the time and never asks for it.
using Time = std::chrono::microseconds;

inline constexpr Time kHelloTimeout = std::chrono::seconds(10);
inline constexpr int kFramesPerSecond = 50;
inline constexpr int kFrameBurst = 200;
// What a request makes its room send costs its sender one more frame for each of these.
inline constexpr std::size_t kSentBytesPerFrame = 4096;
// So does each whole KiB of a message: reading one costs the server in proportion to its length.
inline constexpr std::size_t kReceivedBytesPerFrame = 1024;
// A random join may take this many steps through the index, and costs its sender a frame more for each of
// these it took: the more of them, the longer the server searched.
inline constexpr std::size_t kMaxSearchSteps = 4096;
inline constexpr std::size_t kSearchStepsPerFrame = 2048;
inline constexpr int kRecordLinesPerSecond = 10;
inline constexpr std::size_t kMaxUnreadBytes = 256 * 1024;
// The unread output of all connections of one address group together, and of the whole server: past either,
// the slowest reader of the group, or of the server, is closed.
inline constexpr std::size_t kMaxGroupUnreadBytes = 32 * 1024 * 1024;
inline constexpr std::size_t kMaxServerUnreadBytes = 512 * 1024 * 1024;

// The share of the server's thread that the connections of one address group may take together, in what the
// server measures of reading, judging and answering their messages; what it cannot measure, such as the
// kernel's part, comes on top. Past it, and past what its clock may run ahead, its connections are read one
// at a time, at most once in each interval.
inline constexpr int kGroupThreadSharePercent = 5;
inline constexpr Time kGroupThreadBurst = std::chrono::seconds(1);
inline constexpr Time kGroupResumeInterval = std::chrono::milliseconds(1);
// A group that is slowed again within this time gets no new line in the record.
inline constexpr Time kSlowedNoteInterval = std::chrono::seconds(10);

inline constexpr std::size_t kMaxRoomConnections = 20'000;
// Players behind one shared address, as at a school or behind a carrier's gateway, share this many places.
inline constexpr std::size_t kMaxRoomConnectionsPerAddress = 1000;
inline constexpr std::size_t kMaxVersionBytes = 64;
inline constexpr std::size_t kMaxNicknameBytes = 128;
inline constexpr int kMaxRoomSize = 16;
inline constexpr std::size_t kMaxProperties = 32;
inline constexpr std::size_t kMaxPropertyBytes = 4096;  // All keys and values of a room together.

// Connections not yet in the rooms, from one address: the game keeps one or two open at a time.
inline constexpr std::size_t kMaxHttpConnectionsPerAddress = 64;
// New connections from one address, of either kind.
inline constexpr int kConnectionsPerSecond = 100;
inline constexpr int kConnectionBurst = 200;
// HTTP requests, of one connection and of all connections from one address.
inline constexpr int kRequestsPerSecond = 20;
inline constexpr int kRequestBurst = 50;
inline constexpr int kAddressRequestsPerSecond = 100;
inline constexpr int kAddressRequestBurst = 400;

// Rooms of the match, which the game makes only once its search has found none, and which wait some 6 s for
// an opponent before they take a bot and close; the match begins some 8 s after the room is full. A room of
// the match is offered to searches only if its maker's last search, for that plugin, found nothing within
// kFreshSearch before, and only for kOfferTime after it was made, a few of one group waiting for a player at
// once.
inline constexpr Time kFreshSearch = std::chrono::seconds(10);
inline constexpr Time kOfferTime = std::chrono::seconds(15);
inline constexpr std::size_t kOfferedRoomsPerGroup = 3;
// A room of the match that is left before its start while others are inside, or that stays full this long
// without starting, puts its group in debt: none of its rooms is offered until that is forgiven, one room
// each kForgiveTime, or each match that its players begin with players of other groups.
inline constexpr Time kStartTime = std::chrono::seconds(20);
inline constexpr Time kForgiveTime = std::chrono::seconds(60);
inline constexpr int kMostDebt = 10;
// Each such match also lets the group keep one more room offered at once, for as long.
inline constexpr int kMostCredit = 16;

// A steady rate with room for bursts: each use moves `clock` on by its cost from now or from where it stood,
// whichever is later, and it may run at most `burst` ahead of now. A use that would take it further is
// refused, and costs nothing.
inline bool WithinRate(Time& clock, Time cost, Time burst, Time now) {
  const Time next = std::max(clock, now) + cost;
  if (next - now > burst) return false;
  clock = next;
  return true;
}

}  // namespace kelvor::server
