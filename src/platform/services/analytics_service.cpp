/*
 * Names dependency statuses, and holds each caller's callback in waiting_ until its answer, posted
 * through answers_, has run.
 */
#include "platform/services/analytics_service.h"

#include <array>

namespace kelvor {

std::string_view NameOf(DependencyStatus status) {
  // Indexed by the status's numeric value, so the order must follow the enum's; at() throws for 8
  // or more.
  static constexpr std::array kNames{
      "Available",           "UnavailableDisabled",   "UnavailableInvalid",
      "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
      "UnavailableUpdating", "UnavailableOther"};
  return kNames.at(static_cast<std::size_t>(status));
}

void AnalyticsService::CheckDependenciesOnMainThread(Callback<DependencyStatus> done) {
  const auto place = waiting_.insert(waiting_.end(), std::move(done));
  const auto answer = [this, place](DependencyStatus status) {
    (*place)(status);
    // Erased only after the call returns, since the callback runs from its place in waiting_.
    waiting_.erase(place);
  };
  CheckDependencies({owner_, [this, answer](DependencyStatus status) {
                       answers_.Post([answer, status] { answer(status); });
                     }});
}

}  // namespace kelvor
