#include "platform/storage/saved_files.h"

#include "platform/engine/core/log.h"
#include "platform/engine/time/clock.h"
#include "platform/storage/files.h"

namespace kelvor {
namespace {

// Why it could not be written; none where it was.
std::optional<std::string> Replace(const std::string& path, const std::string& content) {
  try {
    ReplaceFile(path, content);
    return std::nullopt;
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

}  // namespace

// Only a file's first failure is logged, so that the retries on a full disk do not fill the log.
bool SavedFiles::Write(const std::string& path, std::string content) {
  const std::optional<std::string> failure = Replace(path, content);
  if (!failure) {
    Forget(path);
  } else {
    if (!waiting_.contains(path)) Log::Error("{}; it is kept to be written later", *failure);
    if (waiting_.empty()) {
      ++failedRuns_;
      nextTry_ = Use<Clock>().RealTime() + kRetrySeconds;
    }
    waiting_.insert_or_assign(path, std::move(content));
  }
  WriteWaiting(path);
  return !failure;
}

std::optional<std::string> SavedFiles::Read(const std::string& path) const {
  if (const auto found = waiting_.find(path); found != waiting_.end()) return found->second;
  return ReadFile(path);
}

bool SavedFiles::Exists(const std::string& path) const { return waiting_.contains(path) || FileExists(path); }

void SavedFiles::Remove(const std::string& path) {
  waiting_.erase(path);
  RemoveFile(path);
}

void SavedFiles::Forget(const std::string& path) {
  if (waiting_.erase(path) > 0) Log::Info("{} is saved at last", path);
}

void SavedFiles::WriteWaiting(std::string_view tried) {
  for (auto entry = waiting_.begin(); entry != waiting_.end();) {
    const auto& [path, content] = *entry++;
    if (path != tried && !Replace(path, content)) Forget(std::string(path));
  }
}

void SavedFiles::OnFrameEnd() {
  if (waiting_.empty() || Use<Clock>().RealTime() < nextTry_) return;
  nextTry_ = Use<Clock>().RealTime() + kRetrySeconds;
  WriteWaiting();
}

}  // namespace kelvor
