// How the shell's users of the analytics service judge its dependency check.
#pragma once

#include "platform/engine/core/log.h"
#include "platform/services/analytics_service.h"

namespace kelvor {

// Logs why where it did not pass. Safe on any thread.
inline bool DependenciesResolved(DependencyStatus status) {
  if (status == DependencyStatus::Available) return true;
  Log::Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
  return false;
}

}  // namespace kelvor
