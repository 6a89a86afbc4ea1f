// What an operator can set of the matches, and the factory that gives them to rooms.
#pragma once

#include <cstdint>

#include "server/rooms/plugin.h"

namespace kelvor::server {

struct MatchOptions {
  std::uint64_t seed = 0;
  Time botDelay = std::chrono::milliseconds(2500);
  // The members' own 30 s and a margin.
  Time turnTimeout = std::chrono::seconds(33);
};

// Makes the plugin "KelvorMatch" for rooms of two to four.
PluginFactory MatchPlugins(const MatchOptions& options);

}  // namespace kelvor::server
