/*
 * Keeps every save in pending_ until the disk has it, while queue_ holds the tasks in the order
 * they were asked. Write, Remove and SetAside end in Put, which stores the content under a new
 * version, queues the path and kicks the writer; Append queues its line without a pending entry.
 * WriteQueued takes the queue batch by batch, Do carries out each task with the lock released for
 * the disk work, and Settle then drops the entry or keeps it for another try. The same loop runs
 * inside the caller's call or on thread_, once WriteOnThread has started it. changed_ signals both
 * new work and finished work.
 */
#include "platform/storage/saved_files.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/engine/core/log.h"
#include "platform/engine/time/clock.h"

namespace kelvor {
namespace {

void WriteToDisk(const std::string& path, const std::string* content) {
  if (content) {
    ReplaceFile(path, *content);
  } else {
    RemoveFile(path);
  }
}

std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

}  // namespace

// The other two parts of Disk have defaults in the header; put needs this function, which is local
// to this file.
SavedFiles::SavedFiles() { disk_.put = WriteToDisk; }

SavedFiles::~SavedFiles() {
  if (!thread_.joinable()) return;
  {
    const std::scoped_lock lock(mutex_);
    // Set under the lock, so that the writer cannot test its wait condition just before the change
    // and then sleep through the notification.
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void SavedFiles::WriteOnThread() {
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
}

void SavedFiles::UseDisk(Disk disk) {
  const std::scoped_lock lock(mutex_);
  if (!disk.put) disk.put = WriteToDisk;
  disk_ = std::move(disk);
}

void SavedFiles::Write(const std::string& path, std::string content) {
  Put(path, std::make_shared<const std::string>(std::move(content)));
}

std::optional<std::string> SavedFiles::Read(const std::string& path) const {
  {
    const std::scoped_lock lock(mutex_);
    if (const auto found = pending_.find(path); found != pending_.end()) {
      // An entry without content is a removal that still waits: the answer is none even while the
      // old file is on disk.
      if (!found->second.content) return std::nullopt;
      return *found->second.content;
    }
  }
  // Only this thread adds what waits, so the file holds all that was saved to it.
  return ReadFile(path);
}

bool SavedFiles::Exists(const std::string& path) const {
  {
    const std::scoped_lock lock(mutex_);
    if (const auto found = pending_.find(path); found != pending_.end())
      return found->second.content != nullptr;
  }
  return FileExists(path);
}

void SavedFiles::Remove(const std::string& path) { Put(path, nullptr); }

void SavedFiles::SetAside(const std::string& path, std::optional<std::string> damaged,
                          std::string_view reason, std::optional<std::string> replacement) {
  {
    const std::scoped_lock lock(mutex_);
    // Names in pending_ count as taken too, since a copy that still waits has no file on disk to
    // show it.
    const std::string aside =
        NameAside(path, [this](const std::string& name) { return pending_.contains(name); });
    // The file's own turn comes after its copy, so that the damage is never gone before the copy is there.
    if (const auto found = pending_.find(path); found != pending_.end()) found->second.queued = 0;
    if (damaged) {
      Log::Error("{} is damaged ({}); a copy of it is kept as {}", path, reason, aside);
      Pending& copy = pending_[aside];
      copy.content = std::make_shared<const std::string>(std::move(*damaged));
      copy.version = ++versions_;
      Queue(aside);
    } else {
      Log::Error("{} is damaged ({}); it is moved to {}", path, reason, aside);
      // There is no content to keep, so the copy gets no pending entry. The move stands in the
      // line before the task that Put adds below, and so happens before the path is written or
      // removed.
      queue_.push_back({.kind = Task::Kind::MoveAside, .path = path, .text = aside});
    }
    setAside_.emplace_back(path, aside);
  }
  // As queued was zeroed above, this gives the file a new ticket behind its copy. If the file
  // waited with ticket 4, the copy gets 5 and the file 6; when task 4 comes up, Do sees that 6 is
  // not 4 and skips it.
  Put(path, replacement ? std::make_shared<const std::string>(std::move(*replacement)) : nullptr);
}

void SavedFiles::Append(const std::string& path, std::string line, std::size_t mostBytes) {
  {
    const std::scoped_lock lock(mutex_);
    // Lines live only in the queue, so Waiting does not count them, but Busy and with it Flush do.
    queue_.push_back(
        {.kind = Task::Kind::Line, .path = path, .text = std::move(line), .mostBytes = mostBytes});
  }
  Kick();
}

int SavedFiles::FailedRuns() const {
  const std::scoped_lock lock(mutex_);
  return failedRuns_;
}

std::vector<std::pair<std::string, std::string>> SavedFiles::SetAsideFiles() const {
  const std::scoped_lock lock(mutex_);
  return setAside_;
}

bool SavedFiles::Waiting() const {
  const std::scoped_lock lock(mutex_);
  return !pending_.empty();
}

void SavedFiles::Put(const std::string& path, std::shared_ptr<const std::string> content) {
  {
    const std::scoped_lock lock(mutex_);
    // An entry that exists is reused with its failure text, so a file that failed before still
    // counts as failing until its newest content is written.
    Pending& pending = pending_[path];
    pending.content = std::move(content);
    pending.version = ++versions_;
    Queue(path);
  }
  Kick();
}

// A file already in the line keeps its place and is written with its newest content when its turn comes.
void SavedFiles::Queue(const std::string& path) {
  Pending& pending = pending_.at(path);
  // Zero means not in the line; tickets start at 1, so no real one is zero.
  if (pending.queued != 0) return;
  pending.queued = ++tickets_;
  queue_.push_back({.kind = Task::Kind::File, .path = path, .ticket = pending.queued});
}

void SavedFiles::Kick() {
  if (thread_.joinable()) {
    changed_.notify_all();
    return;
  }
  // Takes the lock itself, so callers must have released theirs: the mutex is not recursive.
  std::unique_lock lock(mutex_);
  WriteQueued(lock);
}

// writing_ covers the batch already taken out of queue_, which an empty queue alone would hide.
// Call with the lock held.
bool SavedFiles::Busy() const { return writing_ || !queue_.empty(); }

void SavedFiles::WriteQueued(std::unique_lock<std::mutex>& lock) {
  // Another call on this thread is at it already (a save made while the disk was being written).
  if (writing_) return;
  while (!queue_.empty()) {
    // Taking the whole queue lets other calls add tasks while the lock is released; the outer loop
    // picks those up as the next batch.
    std::deque<Task> batch = std::exchange(queue_, {});
    writing_ = true;
    std::set<std::string> renamedIn;
    for (const Task& task : batch) {
      if (std::optional<std::string> folder = Do(task, lock)) renamedIn.insert(std::move(*folder));
    }
    // The entries are settled by now, so a sync that fails only warns and no file is written again
    // for it.
    lock.unlock();
    for (const std::string& folder : renamedIn) {
      try {
        disk_.syncFolder(folder);
      } catch (const std::exception& error) {
        Log::Warning("{}; a power cut now may bring back older files", error.what());
      }
    }
    lock.lock();
    writing_ = false;
    changed_.notify_all();
  }
}

std::optional<std::string> SavedFiles::Do(const Task& task, std::unique_lock<std::mutex>& lock) {
  switch (task.kind) {
    case Task::Kind::File: {
      const auto found = pending_.find(task.path);
      // Set aside since it was queued: its turn is later in the line.
      if (found == pending_.end() || found->second.queued != task.ticket) return std::nullopt;
      // Cleared before the write, so that a save made during it queues a new task. Were it still
      // set, Queue would return early and the newer content would have no turn.
      found->second.queued = 0;
      // Shares the content, so it outlives a Put that replaces it in the entry during the write.
      const std::shared_ptr<const std::string> content = found->second.content;
      const std::uint64_t version = found->second.version;
      std::optional<Failure> failure;
      // A damaged file stays until its copy is on disk, so that the damage is never only in memory.
      if (const auto copy = std::ranges::find_if(
              setAside_,
              [&](const auto& entry) { return entry.first == task.path && pending_.contains(entry.second); });
          copy != setAside_.end()) {
        // Counts as a failed try without touching the disk. Once the copy is written, Settle finds
        // this file among the failing ones and queues it again.
        failure = {fmt::format("Cannot replace {} before its copy {} is saved", task.path, copy->second),
                   "its damaged copy is not saved yet"};
        Settle(task.path, version, failure);
        return std::nullopt;
      }
      lock.unlock();
      try {
        disk_.put(task.path, content.get());
      } catch (const std::system_error& error) {
        // Caught before the general case, as its error code gives a shorter reason than the full
        // message.
        failure = {error.what(), error.code().message()};
      } catch (const std::exception& error) {
        failure = {error.what(), error.what()};
      }
      lock.lock();
      Settle(task.path, version, failure);
      changed_.notify_all();
      if (failure) return std::nullopt;
      return FolderOf(task.path);
    }
    case Task::Kind::Line: {
      lock.unlock();
      std::optional<std::string> failure;
      try {
        disk_.append(task.path, task.text, task.mostBytes);
      } catch (const std::exception& error) {
        failure = error.what();
      }
      lock.lock();
      if (!failure) {
        failingJournals_.erase(task.path);
      } else if (failingJournals_.insert(task.path).second) {
        Log::Warning("{}; its lines are lost until it can be written", *failure);
      }
      return std::nullopt;
    }
    case Task::Kind::MoveAside: {
      lock.unlock();
      const bool moved = std::rename(task.path.c_str(), task.text.c_str()) == 0;
      // A file that no longer exists leaves nothing to move, so that case is not logged.
      if (!moved && errno != ENOENT) Log::Error("{} cannot be moved to {}", task.path, task.text);
      lock.lock();
      if (!moved) return std::nullopt;
      return FolderOf(task.path);
    }
  }
  return std::nullopt;
}

// Only a file's first failure is logged, so that the retries on a full disk do not fill the log.
void SavedFiles::Settle(const std::string& path, std::uint64_t version,
                        const std::optional<Failure>& failure) {
  const auto found = pending_.find(path);
  if (found == pending_.end()) return;
  Pending& pending = found->second;
  if (failure) {
    if (pending.failure.empty()) {
      Log::Error("{}; it is kept to be written later", failure->said);
      // failing_ counts the files with a failure text. Two files that fail one after the other
      // make it 2 but add a single run.
      if (failing_++ == 0) ++failedRuns_;
    }
    pending.failure = failure->reason;
    return;
  }
  // A newer save of the file is queued: it is written in its turn.
  if (pending.version != version) return;
  if (!pending.failure.empty()) {
    Log::Info("{} is saved at last", path);
    --failing_;
  }
  // Only now do reads go to the disk, which already has the content.
  pending_.erase(found);
  // The disk takes files again, so what failed before is tried now.
  if (failing_ > 0) {
    // Only a success leads here, so the writer does not spin on a full disk: a round in which
    // every try fails queues nothing more.
    QueueFailed();
  } else {
    nextTry_.reset();
    retrySeconds_ = kRetrySeconds;
  }
}

void SavedFiles::QueueFailed() {
  for (auto& [path, pending] : pending_) {
    if (!pending.failure.empty()) Queue(path);
  }
}

void SavedFiles::OnFrameEnd() {
  const double now = Use<Clock>().RealTime();
  {
    const std::scoped_lock lock(mutex_);
    if (failing_ == 0) return;
    // The first frame end after a failure only plans the try. With a lasting failure the pauses
    // are 3, 6, 12, 24 and then 48 seconds.
    if (!nextTry_) {
      nextTry_ = now + retrySeconds_;
      return;
    }
    if (now < *nextTry_) return;
    retrySeconds_ = std::min(retrySeconds_ * 2, kMostRetrySeconds);
    nextTry_ = now + retrySeconds_;
    QueueFailed();
  }
  Kick();
}

void SavedFiles::Flush() {
  {
    const std::scoped_lock lock(mutex_);
    QueueFailed();
  }
  Kick();
  std::unique_lock lock(mutex_);
  // Without a thread, Kick has done the work already and this returns at once.
  changed_.wait(lock, [this] { return !Busy(); });
}

bool SavedFiles::Flush(std::chrono::milliseconds most) {
  {
    const std::scoped_lock lock(mutex_);
    // Queuing failed files during a round would keep extending it, and a caller that polls might
    // never see it end.
    if (!Busy()) QueueFailed();
  }
  Kick();
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, most, [this] { return !Busy(); });
}

std::vector<std::string> SavedFiles::Unsaved() const {
  std::vector<std::string> unsaved;
  const std::scoped_lock lock(mutex_);
  for (const auto& [path, pending] : pending_) {
    // A file that merely waits its turn is not listed, which is why CheckSaved flushes before it
    // asks.
    if (!pending.failure.empty()) unsaved.push_back(fmt::format("{} ({})", path, pending.failure));
  }
  return unsaved;
}

void SavedFiles::CheckSaved() {
  Flush();
  const std::vector<std::string> unsaved = Unsaved();
  if (unsaved.empty()) return;
  throw std::runtime_error(fmt::format("Could not save {}: {} latest changes are lost",
                                       fmt::join(unsaved, ", "), unsaved.size() > 1 ? "their" : "its"));
}

void SavedFiles::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Comes before the test of stopping_, so what was queued when the destructor began still gets
    // its try.
    WriteQueued(lock);
    if (stopping_) return;
  }
}

}  // namespace kelvor
