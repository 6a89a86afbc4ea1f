// The analytics service. Reached as Use<AnalyticsService>(). Its dependency check also stands before push
// messaging and remote configuration.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/service.h"
#include "platform/services/shared_event.h"

namespace kelvor {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};
std::string_view NameOf(DependencyStatus status);

struct EventParameter {
  std::string name;
  std::int64_t value = 0;
  friend bool operator==(const EventParameter&, const EventParameter&) = default;
};
using EventParameters = std::vector<EventParameter>;

class AnalyticsService : public Service {
 public:
  // Answers once, possibly on a worker thread.
  virtual void CheckDependencies(SharedCallback<DependencyStatus> done) = 0;
  // The same check, answered on the main thread.
  void CheckDependenciesOnMainThread(Callback<DependencyStatus> done);

  // These two may be called on any thread.
  virtual std::string DeviceId() const = 0;
  virtual void SetUserId(const std::string& id) = 0;

  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;

  void Pump() override { answers_.RunPosted(); }

 private:
  // A Callback must stay on the main thread, so the worker only gets its place in this list.
  std::list<Callback<DependencyStatus>> waiting_;
  ActionQueue answers_;
  SharedOwner owner_;
};

}  // namespace kelvor
