#include "platform/storage/saved_files.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/engine/core/log.h"
#include "platform/engine/time/clock.h"
#include "platform/storage/files.h"

namespace kelvor {
namespace {

void AppendLine(const std::string& path, const std::string& line, std::size_t mostBytes) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size + line.size() >= mostBytes) std::filesystem::rename(path, path + ".1", error);
  AppendToFile(path, line);
}

void WriteToDisk(const std::string& path, const std::string* content) {
  if (content) {
    ReplaceFile(path, *content);
  } else {
    RemoveFile(path);
  }
}

}  // namespace

SavedFiles::SavedFiles() : disk_(WriteToDisk) {}

SavedFiles::~SavedFiles() {
  if (!thread_.joinable()) return;
  {
    const std::scoped_lock lock(mutex_);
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
  disk_ = std::move(disk);
}

bool SavedFiles::Write(const std::string& path, std::string content) {
  Put(path, std::make_shared<const std::string>(std::move(content)));
  const std::scoped_lock lock(mutex_);
  const auto found = pending_.find(path);
  return found == pending_.end() || found->second.failure.empty();
}

std::optional<std::string> SavedFiles::Read(const std::string& path) const {
  {
    const std::scoped_lock lock(mutex_);
    if (const auto found = pending_.find(path); found != pending_.end()) {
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

void SavedFiles::Append(const std::string& path, std::string line, std::size_t mostBytes) {
  {
    const std::scoped_lock lock(mutex_);
    JournalLines& journal = journals_[path];
    journal.waiting.push_back(std::move(line));
    journal.mostBytes = mostBytes;
  }
  Kick();
}

int SavedFiles::FailedRuns() const {
  const std::scoped_lock lock(mutex_);
  return failedRuns_;
}

bool SavedFiles::Waiting() const {
  const std::scoped_lock lock(mutex_);
  return !pending_.empty();
}

void SavedFiles::Put(const std::string& path, std::shared_ptr<const std::string> content) {
  {
    const std::scoped_lock lock(mutex_);
    Pending& pending = pending_[path];
    pending.content = std::move(content);
    pending.version = ++versions_;
    pending.queued = true;
  }
  Kick();
}

void SavedFiles::Kick() {
  if (thread_.joinable()) {
    changed_.notify_all();
    return;
  }
  std::unique_lock lock(mutex_);
  WriteQueued(lock);
}

bool SavedFiles::Busy() const {
  return writing_ || std::ranges::any_of(pending_, [](const auto& entry) { return entry.second.queued; }) ||
         std::ranges::any_of(journals_, [](const auto& entry) { return !entry.second.waiting.empty(); });
}

void SavedFiles::WriteQueued(std::unique_lock<std::mutex>& lock) {
  while (true) {
    const auto next = std::ranges::find_if(pending_, [](const auto& entry) { return entry.second.queued; });
    if (next == pending_.end()) {
      if (AppendQueued(lock)) continue;
      return;
    }
    const std::string path = next->first;
    Pending& pending = next->second;
    pending.queued = false;
    const std::shared_ptr<const std::string> content = pending.content;
    const std::uint64_t version = pending.version;
    writing_ = true;
    lock.unlock();
    std::optional<Failure> failure;
    try {
      disk_(path, content.get());
    } catch (const std::system_error& error) {
      failure = {error.what(), error.code().message()};
    } catch (const std::exception& error) {
      failure = {error.what(), error.what()};
    }
    lock.lock();
    writing_ = false;
    Settle(path, version, failure);
    changed_.notify_all();
  }
}

bool SavedFiles::AppendQueued(std::unique_lock<std::mutex>& lock) {
  const auto next =
      std::ranges::find_if(journals_, [](const auto& entry) { return !entry.second.waiting.empty(); });
  if (next == journals_.end()) return false;
  const std::string path = next->first;
  const std::vector<std::string> lines = std::exchange(next->second.waiting, {});
  const std::size_t mostBytes = next->second.mostBytes;
  bool failing = next->second.failing;
  writing_ = true;
  lock.unlock();
  for (const std::string& line : lines) {
    try {
      AppendLine(path, line, mostBytes);
      failing = false;
    } catch (const std::runtime_error& failure) {
      if (!failing) Log::Warning("{}; its lines are lost until it can be written", failure.what());
      failing = true;
    }
  }
  lock.lock();
  writing_ = false;
  journals_[path].failing = failing;
  changed_.notify_all();
  return true;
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
      if (failing_++ == 0) ++failedRuns_;
    }
    pending.failure = failure->reason;
    return;
  }
  // A newer save of the file is queued: it is written next.
  if (pending.version != version) return;
  if (!pending.failure.empty()) {
    Log::Info("{} is saved at last", path);
    --failing_;
  }
  pending_.erase(found);
  // The disk takes files again, so what failed before is tried now.
  if (failing_ > 0) {
    QueueFailed();
  } else {
    nextTry_.reset();
    retrySeconds_ = kRetrySeconds;
  }
}

void SavedFiles::QueueFailed() {
  for (auto& [path, pending] : pending_) pending.queued = pending.queued || !pending.failure.empty();
}

void SavedFiles::OnFrameEnd() {
  const double now = Use<Clock>().RealTime();
  {
    const std::scoped_lock lock(mutex_);
    if (failing_ == 0) return;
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
  changed_.wait(lock, [this] { return !Busy(); });
}

bool SavedFiles::Flush(std::chrono::milliseconds most) {
  {
    const std::scoped_lock lock(mutex_);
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
    changed_.wait(lock, [this] { return stopping_ || Busy(); });
    WriteQueued(lock);
    if (stopping_) return;
  }
}

}  // namespace kelvor
