// The time of the first run and the day marks counted from it, as both analytics components keep them.
#pragma once

#include <optional>
#include <string_view>

namespace kelvor {

// The preference key of the last day mark.
inline constexpr const char* kDayMarkKey = "day_count_event_margin";

// Stores the UTC date and time under `key` unless there is one. True on the first run.
bool RecordFirstRun(std::string_view key);

// Day 1 to 7 or 14, where a day counts from its eighth hour; otherwise -1.
int DayMarkOf(int hoursSinceFirstRun);

// Stores and answers the day mark that is due, if it is later than the stored one.
std::optional<int> AdvanceDayMark(std::string_view firstRunKey);

}  // namespace kelvor
