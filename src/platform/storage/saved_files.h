// SavedFiles: what every save of the player's files goes through, so that a save that fails loses nothing
// and no frame waits on the disk. Reached as Use<SavedFiles>().
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine/core/service.h"

namespace kelvor {

// Holds the newest content of every file until it is on disk, and reads answer that content. One writer
// writes the files in turn, so the saves of a file land in order and a removal lands after them. A file that
// cannot be written (a full disk, a draft that cannot be replaced) is written again with the next save that
// succeeds, after a pause that doubles with each failed try, and at the quit. Call it from the main thread.
class SavedFiles : public Service, public AppState {
 public:
  static constexpr double kRetrySeconds = 3;
  static constexpr double kMostRetrySeconds = 48;

  // Puts the file's content on disk, or removes it where there is none; throws where it cannot.
  using Disk = std::function<void(const std::string& path, const std::string* content)>;

  SavedFiles();
  ~SavedFiles() override;

  // From here on the writer runs on a thread of its own. Until then each save is written within the call,
  // so that what a test or a scripted run sees does not depend on the disk's speed.
  void WriteOnThread();
  // In place of the real disk, for a test, before the first save.
  void UseDisk(Disk disk);

  // False where this file is known to wait after a failure.
  bool Write(const std::string& path, std::string content);
  // The content that the file will have: what waits for it, else what it holds. Throws as ReadFile does.
  std::optional<std::string> Read(const std::string& path) const;
  bool Exists(const std::string& path) const;
  // Also forgets what waits for the file.
  void Remove(const std::string& path);
  // Adds `line` to the end of a journal, after its earlier lines; a journal that would reach `mostBytes`
  // first becomes PATH.1. A line that cannot be written is lost, with a warning once for each run of
  // failures: a journal records what happened, it holds no progress.
  void Append(const std::string& path, std::string line, std::size_t mostBytes);

  // Counts the runs of failures: a run begins with a save that fails while no other file waits after a
  // failure, and ends once every such file is written.
  int FailedRuns() const;
  bool Waiting() const;
  // Writes all that waits and returns once it is on disk or has failed again.
  void Flush();
  // The same, but waits at most `most`: false while the writer is still at it. A new round of tries begins
  // only once the last one has ended, so the quit can ask again and again while it draws.
  bool Flush(std::chrono::milliseconds most);
  // Each file that waits after a failure, and why: "PATH (REASON)".
  std::vector<std::string> Unsaved() const;
  // After the quit: writes what waits and throws, with a line that names each file that still could not be
  // saved and why.
  void CheckSaved();

 private:
  struct Pending {
    std::shared_ptr<const std::string> content;  // None: the file is to be removed.
    std::uint64_t version = 0;
    bool queued = false;
    std::string failure;  // Why the last try failed, in a few words; empty while none has.
  };
  struct Failure {
    std::string said;
    std::string reason;
  };
  struct JournalLines {
    std::vector<std::string> waiting;
    std::size_t mostBytes = 0;
    bool failing = false;
  };

  void OnFrameEnd() override;
  // The quit's own wait is the program's, which may draw meanwhile.
  void OnQuit() override { Flush(std::chrono::milliseconds(0)); }

  void Put(const std::string& path, std::shared_ptr<const std::string> content);
  // Lets the writer at what is queued: now on this thread, or on its own.
  void Kick();
  // Writes what is queued, one file at a time, until nothing is. Holds the lock only between the files.
  void WriteQueued(std::unique_lock<std::mutex>& lock);
  void Settle(const std::string& path, std::uint64_t version, const std::optional<Failure>& failure);
  // Appends the lines that wait for one journal; false where none waits.
  bool AppendQueued(std::unique_lock<std::mutex>& lock);
  void QueueFailed();
  bool Busy() const;
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Pending> pending_;
  std::map<std::string, JournalLines> journals_;
  Disk disk_;
  std::uint64_t versions_ = 0;
  int failing_ = 0;
  int failedRuns_ = 0;
  bool writing_ = false;
  bool stopping_ = false;
  // When the files that failed are tried again; none while no try is planned.
  std::optional<double> nextTry_;
  double retrySeconds_ = kRetrySeconds;
  std::thread thread_;
};

}  // namespace kelvor
