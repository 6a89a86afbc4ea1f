/*
 * Keeps the first run as UTC text in the preferences and derives the day marks from the whole
 * hours passed since then. RecordFirstRun must have stored the time under a key before
 * AdvanceDayMark can find a mark for it.
 */
#include "shell/analytics/install_age.h"

#include <ctime>

#include "platform/engine/core/log.h"
#include "platform/engine/core/service.h"
#include "platform/engine/values/date_text.h"
#include "platform/storage/preferences.h"

namespace kelvor {
namespace {

// Fixed, so that a change of the device's language cannot make the stored time unreadable.
constexpr const char* kTimeFormat = "%m/%d/%Y %H:%M:%S";

std::optional<Date> ParseTime(const std::string& text) {
  std::tm parts{};
  const char* end = strptime(text.c_str(), kTimeFormat, &parts);
  // A null end means the text does not match, and a character left over means trailing text; both
  // count as no time.
  if (!end || *end) return std::nullopt;
  return Date(std::chrono::seconds(timegm(&parts)));
}

}  // namespace

bool RecordFirstRun(std::string_view key) {
  Preferences& preferences = Use<Preferences>();
  if (preferences.HasKey(key)) return false;
  Log::Info("new user detected");
  preferences.SetString(key, FormatDate(Use<Clock>().Now(), kTimeFormat));
  return true;
}

int DayMarkOf(int hoursSinceFirstRun) {
  constexpr int kHoursThatMakeADay = 8;
  if (hoursSinceFirstRun < kHoursThatMakeADay) return -1;
  // Hours 8 to 31 give day 1, since 31 / 24 is 1 and the remainder 7 adds nothing; hour 32 gives
  // day 2.
  const int day = hoursSinceFirstRun / 24 + (hoursSinceFirstRun % 24 >= kHoursThatMakeADay);
  return day <= 7 || day == 14 ? day : -1;
}

std::optional<int> AdvanceDayMark(std::string_view firstRunKey) {
  Preferences& preferences = Use<Preferences>();
  const auto firstRun = ParseTime(preferences.GetString(firstRunKey));
  if (!firstRun) return std::nullopt;
  const auto hours = std::chrono::duration_cast<std::chrono::hours>(Use<Clock>().Now() - *firstRun).count();
  Log::Info("total lifetime in hours :: {}", hours);
  const int day = DayMarkOf(static_cast<int>(hours));
  // Days passed over are not made up: with mark 1 stored, hour 80 answers 4, and 2 and 3 never
  // come.
  if (day < 0 || day <= preferences.GetInt(kDayMarkKey)) return std::nullopt;
  preferences.SetInt(kDayMarkKey, day);
  return day;
}

}  // namespace kelvor
