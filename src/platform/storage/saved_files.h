// SavedFiles: what every save of the player's files goes through, so that a save that fails loses nothing.
// Reached as Use<SavedFiles>().
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/core/service.h"

namespace kelvor {

// A file that cannot be written (a full disk, a draft that cannot be replaced) keeps its new content here,
// and reads answer that content. It is written again with every later save, every few seconds and at the
// quit, until it is on disk. Main thread only.
class SavedFiles : public Service, public AppState {
 public:
  static constexpr double kRetrySeconds = 3;

  // Replaces the file now if it can, and tries the others that wait. False where this one waits.
  bool Write(const std::string& path, std::string content);
  // The content that the file will have: what waits for it, else what it holds. Throws as ReadFile does.
  std::optional<std::string> Read(const std::string& path) const;
  bool Exists(const std::string& path) const;
  // Also forgets what waits for the file.
  void Remove(const std::string& path);

  // Counts the runs of failures: a run begins with a save that fails while nothing waits, and ends once
  // everything that waited is written.
  int FailedRuns() const { return failedRuns_; }
  bool Waiting() const { return !waiting_.empty(); }

 private:
  void OnFrameEnd() override;
  void OnQuit() override { WriteWaiting(); }
  // All but the one just tried.
  void WriteWaiting(std::string_view tried = {});
  void Forget(const std::string& path);

  std::map<std::string, std::string> waiting_;
  double nextTry_ = 0;
  int failedRuns_ = 0;
};

}  // namespace kelvor
