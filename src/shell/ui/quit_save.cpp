/*
 * Holds the quit until everything in SavedFiles is on disk or the player gives up. Each round
 * flushes in short waits with a frame drawn between them, then returns or asks the player, and a
 * retry starts a new round.
 */
#include "shell/ui/quit_save.h"

#include <fmt/ranges.h>

#include "platform/engine/scene/node.h"
#include "platform/storage/saved_files.h"
#include "platform/ui/stage.h"

namespace kelvor {

std::vector<DrawList> SavingNotice::Pictures() {
  notice->SetActive(true);
  std::vector<DrawList> pictures;
  for (int step = 0; step < kSteps; ++step) {
    // Twelve steps of -30 degrees, so step 3 stands at -90. The last is -330, and the loop back to
    // step 0 completes the turn.
    spinner->SetRotation(-360.f * static_cast<float>(step) / kSteps);
    pictures.push_back(Use<Stage>().Draw());
  }
  return pictures;
}

std::optional<std::string> SaveAtQuit(const QuitHost& host) {
  SavedFiles& files = Use<SavedFiles>();
  while (true) {
    const double began = host.now();
    bool written = false;
    while (!(written = files.Flush(host.frameWait)) && host.now() - began < kLongestSavingSeconds) {
      // Both limits count from the start of this round, so a retry gets a fresh ten seconds and a
      // quiet first quarter second.
      host.frame(host.now() - began >= kQuietSavingSeconds);
    }
    const std::vector<std::string> unsaved = files.Unsaved();
    // A flush can finish and still leave files that could not be written; those are named to the
    // player. An unfinished flush means that the time ran out.
    if (written && unsaved.empty()) return std::nullopt;
    // The box says what happens now.
    host.frame(false);
    const std::string named = fmt::format("{}", fmt::join(unsaved, ", "));
    if (written) {
      const std::string asked = fmt::format(
          "Could not save {}. Make room on the disk and try again, or quit without saving and lose the "
          "latest "
          "changes.",
          named);
      if (!host.tryAgain(asked)) {
        return fmt::format("Could not save {}: {} latest changes are lost", named,
                           unsaved.size() > 1 ? "their" : "its");
      }
    } else if (!host.tryAgain(
                   "Saving takes long: the disk is slow to answer. Try again to wait for it, or quit "
                   "without saving and lose the latest changes.")) {
      return std::string("Quit while the disk was still saving: the latest changes may be lost");
    }
  }
}

}  // namespace kelvor
