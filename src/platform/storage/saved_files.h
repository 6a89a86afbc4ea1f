// SavedFiles: what every save of the player's files goes through, so that a save that fails loses nothing
// and no frame waits on the disk. Reached as Use<SavedFiles>().
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine/core/service.h"
#include "platform/storage/files.h"

namespace kelvor {

// Holds the newest content of every file until it is on disk, and reads answer that content. One writer
// takes what is asked in the order it was asked, files and journal lines alike: the saves of a file land in
// order, a removal lands after them, and a file saved again keeps its place in the line. After the renames of
// each batch the folder is synced once, so that a power cut keeps the newest names. A file that cannot be
// written (a full disk, a draft that cannot be replaced) is written again with the next save that succeeds,
// after a pause that doubles with each failed try, and at the quit. Call it from the main thread.
class SavedFiles : public Service, public AppState {
 public:
  static constexpr double kRetrySeconds = 3;
  static constexpr double kMostRetrySeconds = 48;

  // What the writer does to the disk; a test may put something else in any part. Each throws where it cannot.
  struct Disk {
    // Puts the file's content on disk, or removes it where there is none.
    std::function<void(const std::string& path, const std::string* content)> put;
    std::function<void(const std::string& path, std::string_view line, std::size_t mostBytes)> append =
        AppendToJournal;
    std::function<void(const std::string& folder)> syncFolder = SyncFolder;
  };

  SavedFiles();
  ~SavedFiles() override;

  // From here on the writer runs on a thread of its own. Until then each save is written within the call,
  // so that what a test or a scripted run sees does not depend on the disk's speed.
  void WriteOnThread();
  // In place of the real disk, for a test, before the first save.
  void UseDisk(Disk disk);

  // Whether and when it reaches the disk is for the writer to know: the content is kept until it does, and
  // a failure is told by FailedRuns and at the quit.
  void Write(const std::string& path, std::string content);
  // The content that the file will have: what waits for it, else what it holds. Throws as ReadFile does.
  std::optional<std::string> Read(const std::string& path) const;
  bool Exists(const std::string& path) const;
  // Also forgets what waits for the file.
  void Remove(const std::string& path);
  // For a file that was read and found damaged. `damaged`, what was read, is kept under a free name ending
  // in ".damaged"; then, once that copy is on disk, the file holds `replacement`, or none. Where the content
  // could not be read (a fifo in its place, a file too long), the file itself is moved to that name, in its
  // turn. Never throws.
  void SetAside(const std::string& path, std::optional<std::string> damaged, std::string_view reason,
                std::optional<std::string> replacement = std::nullopt);
  // Adds `line` to the end of a journal, after its earlier lines; a journal that would reach `mostBytes`
  // first becomes PATH.1. A line that cannot be written is lost, and the journal is left as it was, with a
  // warning once for each run of failures: a journal records what happened, it holds no progress.
  void Append(const std::string& path, std::string line, std::size_t mostBytes);

  // Counts the runs of failures: a run begins with a save that fails while no other file waits after a
  // failure, and ends once every such file is written.
  int FailedRuns() const;
  // The files set aside so far, each with the name that its copy has.
  std::vector<std::pair<std::string, std::string>> SetAsideFiles() const;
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
    // The task that is to write it; none while it is not in the line.
    std::uint64_t queued = 0;
    std::string failure;  // Why the last try failed, in a few words; empty while none has.
  };
  struct Failure {
    std::string said;
    std::string reason;
  };
  // One thing for the writer to do: write a file's newest content, add a line to a journal or move a file
  // aside.
  struct Task {
    enum class Kind { File, Line, MoveAside } kind = Kind::File;
    std::string path;
    std::string text;  // The line, or the name to move the file to.
    std::size_t mostBytes = 0;
    std::uint64_t ticket = 0;
  };

  void OnFrameEnd() override;
  // The quit's own wait is the program's, which may draw meanwhile.
  void OnQuit() override { Flush(std::chrono::milliseconds(0)); }

  void Put(const std::string& path, std::shared_ptr<const std::string> content);
  void Queue(const std::string& path);
  // Lets the writer at what is queued: now on this thread, or on its own.
  void Kick();
  // Writes what is queued, batch by batch, until nothing is. Holds the lock only between the tasks.
  void WriteQueued(std::unique_lock<std::mutex>& lock);
  // Does one task with the lock released; the folder to sync, if it changed a name there.
  std::optional<std::string> Do(const Task& task, std::unique_lock<std::mutex>& lock);
  void Settle(const std::string& path, std::uint64_t version, const std::optional<Failure>& failure);
  void QueueFailed();
  bool Busy() const;
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Pending> pending_;
  std::deque<Task> queue_;
  // The journals whose last line failed.
  std::set<std::string> failingJournals_;
  std::vector<std::pair<std::string, std::string>> setAside_;
  Disk disk_;
  std::uint64_t versions_ = 0;
  std::uint64_t tickets_ = 0;
  int failing_ = 0;
  int failedRuns_ = 0;
  bool writing_ = false;
  bool stopping_ = false;
  // When the files that failed are tried again; none while no try is planned.
  std::optional<double> nextTry_;
  double retrySeconds_ = kRetrySeconds;
  std::thread thread_;
};

// Reads a file through SavedFiles and makes something of it with `parse`. Where the file was read and found
// damaged (no plain file, too long, or `parse` throws), it is set aside, its text goes to `damaged` for a
// caller that can still make something of it, and the answer is none, as for no file. One that cannot be
// read now throws UnreadableFile and stays as it is.
template <class Parse>
auto LoadOrSetAside(const std::string& path, Parse parse, std::string* damaged = nullptr)
    -> std::optional<decltype(parse(std::string()))> {
  std::optional<std::string> text;
  try {
    text = Use<SavedFiles>().Read(path);
    if (!text) return std::nullopt;
    return parse(*text);
  } catch (const UnreadableFile&) {
    throw;
  } catch (const std::exception& error) {
    if (damaged && text) *damaged = *text;
    Use<SavedFiles>().SetAside(path, std::move(text), error.what());
    return std::nullopt;
  }
}

}  // namespace kelvor
