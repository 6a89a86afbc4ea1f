/*
 * Reports which kind of build is running and then sets the log filter. The message goes out first,
 * since an Error filter would hold back an Info line.
 */
#include "shell/debug/durv_prerequisite.h"

#include "platform/engine/core/log.h"
#include "platform/engine/host/application.h"

namespace kelvor::DurvKit::Utility {

void DurvPrerequisite::OnWake() {
  const bool development = Use<Application>().isDevelopmentBuild;
  Log::Info(development ? "This is a development build. Logs will be available in the console"
                        : "This is a release build. Logs won't be available in the console");
  Log::SetFilter(development ? LogLevel::Info : LogLevel::Error);
}

}  // namespace kelvor::DurvKit::Utility
