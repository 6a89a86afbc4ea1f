// Dates as text.
#pragma once

#include <string>

#include "platform/engine/time/clock.h"

namespace kelvor {

// By a strftime pattern, in UTC. Add Clock::UtcOffset() first for the player's wall clock.
std::string FormatDate(Date date, const char* pattern = "%Y-%m-%dT%H:%M:%SZ");

}  // namespace kelvor
