/*
 * Maps the wheel's memory onto four preference entries and keeps no copy, so a change counts at
 * the very next read. Flags are stored as 1 or 0, and the end of the wait as UTC text.
 */
#include "lobby/wheel/spin_period.h"

#include <fmt/chrono.h>

#include <ctime>

#include "platform/storage/preferences.h"

namespace kelvor::KelvorExtras {
namespace {

// Renaming a key would cut the player off from the value already stored under it.
constexpr const char* kCounterKey = "m_SpinCounter";
constexpr const char* kPendingKey = "gwevfu32tr";
constexpr const char* kClockingKey = "m_keepClocking";
constexpr const char* kEscapeTimeKey = "<EscapeTime>";

}  // namespace

int SpinPeriod::SpinCounter() const { return Use<Preferences>().GetInt(kCounterKey); }

void SpinPeriod::SetSpinCounter(int count) { Use<Preferences>().SetInt(kCounterKey, count); }

bool SpinPeriod::SpinPending() const { return Use<Preferences>().GetInt(kPendingKey) == 1; }

void SpinPeriod::SetSpinPending(bool pending) { Use<Preferences>().SetInt(kPendingKey, pending); }

bool SpinPeriod::KeepClocking() const { return Use<Preferences>().GetInt(kClockingKey) == 1; }

void SpinPeriod::SetKeepClocking(bool running) { Use<Preferences>().SetInt(kClockingKey, running); }

// The whole text must match, so anything after the Z makes it unreadable. timegm takes the fields
// as UTC, whatever the device's time zone.
Date SpinPeriod::EscapeTime() const {
  const std::string text = Use<Preferences>().GetString(kEscapeTimeKey);
  std::tm fields{};
  const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
  return rest && !*rest ? Date(std::chrono::seconds(timegm(&fields))) : Use<Clock>().Now();
}

// Fractions are cut off, so the stored end is up to a second earlier than the one given, never
// later.
void SpinPeriod::SetEscapeTime(Date end) {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(end).time_since_epoch().count();
  Use<Preferences>().SetString(kEscapeTimeKey, fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(seconds)));
}

}  // namespace kelvor::KelvorExtras
