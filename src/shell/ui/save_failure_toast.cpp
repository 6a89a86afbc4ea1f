#include "shell/ui/save_failure_toast.h"

#include "platform/storage/saved_files.h"
#include "shell/ui/toast_notification.h"

namespace kelvor {

void SaveFailureToast::OnUpdate() {
  const int runs = Use<SavedFiles>().FailedRuns();
  if (runs == toldRuns_) return;
  toldRuns_ = runs;
  ShowToast(kMessage, kSeconds);
}

}  // namespace kelvor
