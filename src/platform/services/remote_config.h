// Remote configuration: texts by key that the app fetches and then activates. Reached as Use<RemoteConfig>()
// once the analytics service's dependency check has passed. Main thread only; answers come in a later frame.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/engine/time/clock.h"
#include "platform/services/remote_settings.h"

namespace kelvor {

enum class FetchOutcome { Completed, Canceled, Failed };

struct FetchInfo {
  enum class Status { Success, Failure, Pending };
  enum class FailureReason { None, Throttled, Error };

  Status status = Status::Pending;
  FailureReason failureReason = FailureReason::None;
  Date fetchTime;
  Date throttledUntil;
};

class RemoteConfig : public Service {
 public:
  // Both answer whether they succeeded.
  virtual void SetDefaults(RemoteValues defaults, Callback<bool> done) = 0;
  virtual void Activate(Callback<bool> done) = 0;
  // Asks the service, unless the last successful fetch is younger than `cacheAge`.
  virtual void Fetch(std::chrono::seconds cacheAge, Callback<FetchOutcome> done) = 0;
  virtual FetchInfo LastFetch() const = 0;

  // The activated value, else the default, else the empty text.
  virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace kelvor
