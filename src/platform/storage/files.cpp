#include "platform/storage/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/core/log.h"
#include "platform/engine/core/service.h"
#include "platform/engine/host/application.h"
#include "platform/storage/nrbf/graph.h"

namespace kelvor {
namespace {

[[noreturn]] void Fail(std::string_view what, const std::string& path) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", what, path));
}

DamagedFile NotAPlainFile(const std::string& path) {
  return DamagedFile(fmt::format("{} is not a plain file", path));
}

// Non-blocking, so that a fifo in a file's place never holds the app; a socket cannot be opened at all.
struct OpenFile {
  OpenFile(const std::string& path, int flags)
      : descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600)) {}
  // Blocking, for a file that the player names and may feed through a pipe.
  struct Waiting {};
  OpenFile(const std::string& path, Waiting)
      : descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY)) {}
  OpenFile(OpenFile&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
  OpenFile& operator=(OpenFile&& other) noexcept {
    std::swap(descriptor, other.descriptor);
    return *this;
  }
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }
  // After open, not before, so that nothing can take the file's place in between.
  bool IsPlain() const { return Is(S_IFREG); }
  bool Is(mode_t type) const {
    struct stat status {};
    return descriptor >= 0 && fstat(descriptor, &status) == 0 && (status.st_mode & S_IFMT) == type;
  }
  int descriptor;
};

bool IsNotAPlainFileError(int error) { return error == ENXIO || error == EISDIR || error == ENODEV; }

// Whether an open that failed so says nothing of what the file holds. A link that loops is no file.
bool IsReadError(int error) { return error != ENOENT && error != ELOOP && !IsNotAPlainFileError(error); }

// The names the app gives its files, "lock" aside.
bool IsNameOfAFile(std::string_view name) {
  constexpr std::array kEndings{".json", ".jsonl", ".settings", ".sav", ".new"};
  return std::ranges::any_of(kEndings, [&](std::string_view ending) { return name.ends_with(ending); });
}

// What stands at `path` where a plain file should, in the words of the message: "a link to …", "a fifo", …
std::string Describe(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return "gone";
  switch (status.st_mode & S_IFMT) {
    case S_IFLNK: {
      std::error_code error;
      const std::filesystem::path target = std::filesystem::read_symlink(path, error);
      return error ? "a link" : "a link to " + target.string();
    }
    case S_IFIFO:
      return "a fifo";
    case S_IFDIR:
      return "a folder";
    case S_IFCHR:
    case S_IFBLK:
      return "a device";
    case S_IFSOCK:
      return "a socket";
    default:
      return "a plain file";
  }
}

bool IsOnDisk(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

// The new name, or none where it cannot be moved.
std::optional<std::string> MoveAside(const std::string& path) {
  const std::string aside = NameAside(path, [](const std::string&) { return false; });
  if (std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
  return aside;
}

// Where it cannot be moved, the one line that the player sees.
void Evict(const std::string& path) {
  const std::string found = Describe(path);
  const std::optional<std::string> aside = MoveAside(path);
  if (!aside) {
    throw std::runtime_error(fmt::format(
        "{} is {}, not a plain file, and cannot be moved; move it away and start again", path, found));
  }
  Log::Error("{} is {}, not a plain file; it is now {}", path, found, *aside);
}

// A draft is never followed, so any link in its place goes. Elsewhere a link that leads nowhere counts as no
// file: saving replaces the link.
void EvictWhatIsNoFile(const std::string& folder) {
  std::vector<std::string> odd;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string path = entry.path().string();
    const std::string name = entry.path().filename().string();
    const auto look = name.ends_with(".new") ? lstat : stat;
    struct stat status {};
    if (IsNameOfAFile(name) && look(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
      odd.push_back(path);
    }
  }
  if (error) throw std::system_error(error, "Cannot read the data folder " + folder);
  for (const std::string& path : odd) Evict(path);
}

std::string UserName(uid_t user) {
  passwd entry{};
  passwd* found = nullptr;
  std::array<char, 4096> buffer{};
  getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found);
  return found ? found->pw_name : std::to_string(user);
}

// What the player can do about a file that cannot be read, such as one that the game saved while it ran as
// another user.
std::string Remedy(const std::string& folder, const std::string& path, int error) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0 && status.st_uid != geteuid()) {
    return fmt::format(
        "it belongs to {}, as after a run with sudo: give the folder back with \"sudo chown -R {} '{}'\"",
        UserName(status.st_uid), UserName(geteuid()), folder);
  }
  if (error == EACCES || error == EPERM)
    return fmt::format("make it readable with \"chmod u+rw '{}'\"", path);
  return "wait until it can be read";
}

// Each loader also tells an unreadable file from a damaged one; this names them all before any is needed.
// Drafts are never read. A journal holds no progress, so the game goes on without it.
void RefuseWhatCannotBeRead(const std::string& folder) {
  std::vector<std::pair<std::string, int>> unreadable;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!IsNameOfAFile(name) || name.ends_with(".new")) continue;
    const std::string path = entry.path().string();
    const OpenFile file(path, O_RDONLY);
    if (file.descriptor >= 0 || !IsReadError(errno)) continue;
    const int cause = errno;
    if (name.ends_with(".jsonl")) {
      Log::Warning("{}. The game goes on without it, and its lines are lost: {}",
                   UnreadableFile(cause, path).what(), Remedy(folder, path, cause));
      continue;
    }
    unreadable.emplace_back(path, cause);
  }
  if (error) throw std::system_error(error, "Cannot read the data folder " + folder);
  if (unreadable.empty()) return;
  std::ranges::sort(unreadable);
  const auto& [path, cause] = unreadable.front();
  const std::string others =
      unreadable.size() == 1
          ? ""
          : fmt::format(" ({} more files there cannot be read either)", unreadable.size() - 1);
  throw std::runtime_error(fmt::format("{}{}. It is kept as it is: {}, then start again.",
                                       UnreadableFile(cause, path).what(), others,
                                       Remedy(folder, path, cause)));
}

}  // namespace

UnreadableFile::UnreadableFile(int error, const std::string& path)
    : std::system_error(error, std::generic_category(), "Cannot read " + path) {}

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

namespace {

std::string ReadAll(const OpenFile& file, const std::string& path, std::size_t mostBytes) {
  std::string content;
  char buffer[16384];
  while (const ssize_t count = read(file.descriptor, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) throw UnreadableFile(errno, path);
    if (count > 0) content.append(buffer, count);
    if (content.size() > mostBytes) {
      throw DamagedFile(fmt::format("{} is longer than {} bytes", path, mostBytes));
    }
  }
  return content;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path, std::size_t mostBytes) {
  const OpenFile file(path, O_RDONLY);
  if (file.descriptor < 0 && errno == ENOENT) return {};
  if (file.descriptor < 0 && IsReadError(errno)) throw UnreadableFile(errno, path);
  if (file.descriptor < 0 || !file.IsPlain()) throw NotAPlainFile(path);
  return ReadAll(file, path, mostBytes);
}

std::optional<std::string> ReadGivenFile(const std::string& path, std::size_t mostBytes) {
  const OpenFile file(path, OpenFile::Waiting{});
  if (file.descriptor < 0 && errno == ENOENT) return {};
  if (file.descriptor < 0) Fail("open", path);
  if (!file.IsPlain() && !file.Is(S_IFIFO)) throw NotAPlainFile(path);
  return ReadAll(file, path, mostBytes);
}

namespace {

void WriteAll(const OpenFile& file, std::string_view content, const std::string& path) {
  while (!content.empty()) {
    const ssize_t count = write(file.descriptor, content.data(), content.size());
    if (count < 0 && errno != EINTR) Fail("write", path);
    if (count > 0) content.remove_prefix(count);
  }
}

}  // namespace

void WriteDraft(const std::string& path, std::string_view content) {
  const std::string draft = path + ".new";
  // The draft is always made anew, so that it cannot follow a link that stands in its place. What cannot be
  // removed (a folder) makes the creation fail.
  unlink(draft.c_str());
  const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (file.descriptor < 0) Fail("create", draft);
  if (!file.IsPlain()) throw NotAPlainFile(draft);
  try {
    WriteAll(file, content, draft);
    if (fdatasync(file.descriptor) != 0) Fail("write", draft);
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
}

void ReplaceFile(const std::string& path, std::string_view content) {
  WriteDraft(path, content);
  const std::string draft = path + ".new";
  if (std::rename(draft.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(draft.c_str());
    errno = error;
    Fail("replace", path);
  }
}

void SyncFolder(const std::string& folder) {
  const OpenFile file(folder, O_RDONLY | O_DIRECTORY);
  if (file.descriptor < 0 || fsync(file.descriptor) != 0) Fail("sync the folder", folder);
}

namespace {

OpenFile OpenToAppend(const std::string& path) {
  OpenFile file(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW);
  if (file.descriptor < 0 && (IsNotAPlainFileError(errno) || errno == ELOOP)) throw NotAPlainFile(path);
  if (file.descriptor < 0) Fail("open", path);
  if (!file.IsPlain()) throw NotAPlainFile(path);
  return file;
}

off_t SizeOf(const OpenFile& file, const std::string& path) {
  struct stat status {};
  if (fstat(file.descriptor, &status) != 0) Fail("read the size of", path);
  return status.st_size;
}

// Where only a part is written, as on a full disk, that part goes, so that the next line does not begin
// inside it.
void AppendWhole(const OpenFile& file, std::string_view text, const std::string& path) {
  const off_t before = SizeOf(file, path);
  try {
    WriteAll(file, text, path);
  } catch (const std::system_error&) {
    const int error = errno;
    if (ftruncate(file.descriptor, before) != 0) {
      Log::Error("{} keeps a part of a line that could not be written whole", path);
    }
    errno = error;
    throw;
  }
}

}  // namespace

void AppendToFile(const std::string& path, std::string_view text) {
  AppendWhole(OpenToAppend(path), text, path);
}

void AppendToJournal(const std::string& path, std::string_view line, std::size_t mostBytes) {
  if (line.size() >= mostBytes) {
    throw std::runtime_error(fmt::format("A line of {} bytes does not fit in {}", line.size(), path));
  }
  OpenFile file = OpenToAppend(path);
  if (static_cast<std::size_t>(SizeOf(file, path)) + line.size() >= mostBytes) {
    const std::string older = path + ".1";
    if (std::rename(path.c_str(), older.c_str()) != 0) Fail("turn over the journal", path);
    file = OpenToAppend(path);
  }
  AppendWhole(file, line, path);
}

void RemoveFile(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

std::string NameAside(const std::string& path, const std::function<bool(const std::string&)>& taken) {
  std::string aside = path + ".damaged";
  for (int n = 2; IsOnDisk(aside) || taken(aside); ++n) aside = fmt::format("{}.{}.damaged", path, n);
  return aside;
}

namespace {

// Whether the draft holds all that its save wrote: text that parses, or a whole stream.
bool IsWhole(const std::string& draft, const std::string& path) {
  std::optional<std::string> content;
  try {
    content = ReadFile(draft);
  } catch (const std::runtime_error&) {
    return false;
  }
  if (!content) return false;
  if (path.ends_with(".sav")) {
    try {
      nrbf::Parse(*content);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }
  return (path.ends_with(".json") || path.ends_with(".settings")) && nlohmann::json::accept(*content);
}

// Every save first removes the draft that an earlier one left, so a draft is from the newest save, unless the
// file was put there since by other means. The same time counts as newer: the clock that stamps files moves
// in steps of a few milliseconds.
bool IsNewer(const std::string& draft, const std::string& path) {
  struct stat made {};
  struct stat file {};
  if (stat(draft.c_str(), &made) != 0) return false;
  if (stat(path.c_str(), &file) != 0) return errno == ENOENT;
  return std::tie(made.st_mtim.tv_sec, made.st_mtim.tv_nsec) >=
         std::tie(file.st_mtim.tv_sec, file.st_mtim.tv_nsec);
}

// A save that was stopped after its draft was whole and before its rename (a kill, a power cut after the
// sync) is finished here. A draft that is cut short or older than its file is left for the next save.
void FinishStoppedSaves(const std::string& folder) {
  std::vector<std::string> drafts;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".new") && IsNameOfAFile(name.substr(0, name.size() - 4))) {
      drafts.push_back(entry.path().string());
    }
  }
  if (error) throw std::system_error(error, "Cannot read the data folder " + folder);
  bool taken = false;
  for (const std::string& draft : drafts) {
    const std::string path = draft.substr(0, draft.size() - 4);
    if (!IsWhole(draft, path) || !IsNewer(draft, path)) continue;
    if (std::rename(draft.c_str(), path.c_str()) != 0) Fail("replace", path);
    Log::Error("{} was saved whole when the game last stopped, but not yet put in place; it now is {}", draft,
               path);
    taken = true;
  }
  if (taken) SyncFolder(folder);
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw std::system_error(error, "Cannot make the data folder " + folder);
  // The folder can be held only by a game that knows to; the lock file keeps out the others.
  folder_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) Fail("open the data folder", folder);
  const auto taken = [&] {
    close(folder_);
    return std::runtime_error("Another Kelvor is using " + folder +
                              "; give this one its own with --data-dir");
  };
  if (flock(folder_, LOCK_EX | LOCK_NB) != 0) throw taken();
  const std::string path = folder + "/lock";
  for (bool evicted = false;; evicted = true) {
    // Never through a link, which could lead out of the folder or nowhere.
    OpenFile file(path, O_WRONLY | O_CREAT | O_NOFOLLOW);
    try {
      if (file.descriptor < 0 && !IsNotAPlainFileError(errno) && errno != ELOOP) {
        Fail("write in the data folder", folder);
      }
      if (!file.IsPlain()) {
        if (evicted) throw NotAPlainFile(path);
        Evict(path);
        continue;
      }
    } catch (...) {
      close(folder_);
      throw;
    }
    if (flock(file.descriptor, LOCK_EX | LOCK_NB) != 0) throw taken();
    descriptor_ = std::exchange(file.descriptor, -1);
    break;
  }
  try {
    EvictWhatIsNoFile(folder);
    FinishStoppedSaves(folder);
    RefuseWhatCannotBeRead(folder);
  } catch (...) {
    close(descriptor_);
    close(folder_);
    throw;
  }
}

FolderLock::~FolderLock() {
  close(descriptor_);
  close(folder_);
}

}  // namespace kelvor
