// The server's record: one line for each connection it closes and each request or event it refuses. A flood
// cannot fill a disk with it: past a few lines a second the rest are only counted, and summed up in one line.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "server/rooms/limits.h"

namespace kelvor::server {

class Record {
 public:
  // Takes one line, without its end.
  using Sink = std::function<void(std::string_view line)>;
  static void ToStandardError(std::string_view line);

  explicit Record(Sink sink = ToStandardError) : sink(std::move(sink)) {}
  Record(const Record&) = delete;
  // Sums up what it still holds back.
  ~Record();

  void Write(std::string_view line, Time now);
  // A line that a flood of others must not crowd out, such as one that names who spoiled a room of the match.
  // Such lines have a budget of their own.
  void WriteNotable(std::string_view line, Time now);

  // When the lines held back should be summed up.
  std::optional<Time> NextDeadline() const;
  void Advance(Time now);

 private:
  // Writes the line if `budget`, the lines of its kind in this second, has room, or else holds it back.
  void WriteWithin(int& budget, std::string_view line, Time now);
  void StartSecond(Time now);
  void SumUp();

  Sink sink;
  Time secondStart = Time::min();
  int written = 0;
  int notable = 0;
  std::uint64_t held = 0;
};

}  // namespace kelvor::server
