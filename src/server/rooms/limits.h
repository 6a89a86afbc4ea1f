// The server's time, and the bounds that keep one connection from costing the others anything.
#pragma once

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

inline constexpr std::size_t kMaxRoomConnections = 20'000;
inline constexpr std::size_t kMaxVersionBytes = 64;
inline constexpr std::size_t kMaxNicknameBytes = 128;
inline constexpr int kMaxRoomSize = 16;
inline constexpr std::size_t kMaxProperties = 32;
inline constexpr std::size_t kMaxPropertyBytes = 4096;  // All keys and values of a room together.

}  // namespace kelvor::server
