/*
 * Compares, on each update, what SavedFiles reports with what has already been handled, and shows
 * a toast for the news.
 */
#include "shell/ui/save_failure_toast.h"

#include <fmt/core.h>

#include "platform/storage/saved_files.h"
#include "shell/ui/toast_notification.h"

namespace kelvor {

std::string SaveFailureToast::DamagedMessage(const std::string& copy) {
  return fmt::format("Your saved game could not be read, so the game starts anew. The old file is kept as {}",
                     copy);
}

void SaveFailureToast::OnUpdate() {
  const SavedFiles& files = Use<SavedFiles>();
  const auto setAside = files.SetAsideFiles();
  for (; toldSetAside_ < setAside.size(); ++toldSetAside_) {
    const auto& [path, copy] = setAside[toldSetAside_];
    // Other damaged files raise no toast but still move the index on.
    if (path.ends_with("/preferences.json")) ShowToast(DamagedMessage(copy), kDamagedSeconds);
  }
  const int runs = files.FailedRuns();
  if (runs == toldRuns_) return;
  // Takes over the whole count, so several failed runs between two updates give one toast.
  toldRuns_ = runs;
  ShowToast(kMessage, kSeconds);
}

}  // namespace kelvor
