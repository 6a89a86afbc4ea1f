#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/engine/core/log.h"
#include "platform/engine/core/service.h"
#include "platform/engine/host/application.h"

namespace kelvor {
namespace {

[[noreturn]] void Fail(std::string_view what, const std::string& path) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", what, path));
}

struct OpenFile {
  OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }
  int descriptor;
};

}  // namespace

std::string DataFile(std::string_view name) {
  constexpr std::string_view kForbidden("/\\\0", 3);
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of(kForbidden) != std::string_view::npos) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a plain file name", name));
  }
  const std::string& folder = Use<Application>().dataFolder;
  if (folder.empty()) throw std::logic_error("The app has no data folder");
  return fmt::format("{}/{}", folder, name);
}

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> ReadFile(const std::string& path) {
  const OpenFile file(path, O_RDONLY);
  if (file.descriptor < 0 && errno == ENOENT) return {};
  if (file.descriptor < 0) Fail("open", path);
  std::string content;
  char buffer[16384];
  while (const ssize_t count = read(file.descriptor, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) content.append(buffer, count);
  }
  return content;
}

void ReplaceFile(const std::string& path, std::string_view content) {
  const std::string draft = path + ".new";
  const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
  if (file.descriptor < 0) Fail("create", draft);
  while (!content.empty()) {
    const ssize_t count = write(file.descriptor, content.data(), content.size());
    if (count < 0 && errno != EINTR) Fail("write", draft);
    if (count > 0) content.remove_prefix(count);
  }
  if (fdatasync(file.descriptor) != 0) Fail("write", draft);
  if (std::rename(draft.c_str(), path.c_str()) != 0) Fail("replace", path);
}

void RemoveFile(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

void SetAside(const std::string& path, std::string_view reason) {
  std::string aside = path + ".damaged";
  for (int n = 2; FileExists(aside); ++n) aside = fmt::format("{}.{}.damaged", path, n);
  if (std::rename(path.c_str(), aside.c_str()) == 0) {
    Log::Error("{} is unreadable ({}); it is now {}", path, reason, aside);
  } else {
    Log::Error("{} is unreadable ({}) and cannot be set aside", path, reason);
  }
}

FolderLock::FolderLock(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw std::system_error(error, "Cannot make the data folder " + folder);
  OpenFile file(folder + "/lock", O_WRONLY | O_CREAT);
  if (file.descriptor < 0) Fail("write in the data folder", folder);
  if (flock(file.descriptor, LOCK_EX | LOCK_NB) != 0) {
    throw std::runtime_error("Another Kelvor is using " + folder + "; give this one its own with --data-dir");
  }
  descriptor_ = std::exchange(file.descriptor, -1);
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace kelvor
