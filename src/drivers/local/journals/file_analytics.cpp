#include "drivers/local/journals/file_analytics.h"

#include "drivers/local/courier.h"
#include "platform/storage/preferences.h"

namespace kelvor {
namespace {

std::string StoredDeviceId() {
  constexpr const char* kKey = "local_device_id";
  Preferences& preferences = Use<Preferences>();
  // Drawn in every run, so that a seed gives the same game on a first start and on a later one.
  const std::string fresh = RandomId();
  if (preferences.GetString(kKey).empty()) preferences.SetString(kKey, fresh);
  return preferences.GetString(kKey);
}

}  // namespace

FileAnalytics::FileAnalytics() : deviceId_(StoredDeviceId()) {}

void FileAnalytics::CheckDependencies(SharedCallback<DependencyStatus> done) {
  Use<Courier>().Post([done] { done(DependencyStatus::Available); });
}

void FileAnalytics::SetUserId(const std::string& id) {
  const std::scoped_lock lock(mutex_);
  userId_ = id;
}

void FileAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
  const std::scoped_lock lock(mutex_);
  journal_.Append(name, parameters, userId_);
}

}  // namespace kelvor
