// Whole-file reading and writing for everything the app keeps. Failures throw std::runtime_error.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace kelvor {

// What was read and found wrong: a fifo, a device, a socket or a folder in a file's place, a file too long,
// or content that does not parse. Only such a file is set aside.
struct DamagedFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A file that is there but cannot be read now: another user's, one in a folder that this user may not enter,
// one opened while the process has too many open, one on a failing disk. Unlike damage, it says nothing of
// what the file holds, so it is left where it is and nothing is saved in its place.
struct UnreadableFile : std::system_error {
  UnreadableFile(int error, const std::string& path);
};

// The path of a file in the data folder. Throws std::invalid_argument unless `name` is a plain file name.
std::string DataFile(std::string_view name);

// The longest file that ReadFile reads.
inline constexpr std::size_t kMostFileBytes = 32 << 20;

bool FileExists(const std::string& path);
// None where there is no such file. A fifo, a device, a socket or a folder in its place is refused without
// waiting on it, and so is a file longer than `mostBytes`: both throw DamagedFile. One that cannot be read
// now throws UnreadableFile.
std::optional<std::string> ReadFile(const std::string& path, std::size_t mostBytes = kMostFileBytes);
// A file that the player names, which may also be a pipe, as a shell's process substitution gives: it is read
// as it comes, to the same bound. A folder or a device is refused.
std::optional<std::string> ReadGivenFile(const std::string& path, std::size_t mostBytes = kMostFileBytes);
// Whenever the process dies, the file holds either all of its old content or all of the new. The draft
// beside it is made anew, so a link there is never followed, and a failed replacement leaves no draft behind
// to take up room.
void ReplaceFile(const std::string& path, std::string_view content);
// What ReplaceFile does before its rename: PATH.new made anew, written whole and on disk.
void WriteDraft(const std::string& path, std::string_view content);
// So that a power cut keeps the names that the renames in it gave. Throws where it cannot.
void SyncFolder(const std::string& folder);
// Adds to the end of a plain file, made if need be. Anything else in its place (a link, a fifo) is refused
// without waiting on it. Where the text cannot be written whole, the file is cut back to what it held.
void AppendToFile(const std::string& path, std::string_view text);
// Appends a line to a journal that stays below `mostBytes`: one that the line would bring to its bound first
// becomes PATH.1. Where that cannot be done, or the line alone is too long, the line is refused.
void AppendToJournal(const std::string& path, std::string_view line, std::size_t mostBytes);
void RemoveFile(const std::string& path);

// A free name beside the file, ending in ".damaged", that none of `taken` is either.
std::string NameAside(const std::string& path, const std::function<bool(const std::string&)>& taken);

// Makes the folder if need be and keeps other processes out of it for as long as this lives. Whatever stands
// where the app keeps a file and is not one (a fifo, a device, a socket, a folder, and for the lock and the
// drafts a link of any kind) is set aside first, with a line that says what it was; where that cannot be
// done, or another process holds the folder, it throws with a line for the player. So it does where one of
// the files cannot be read (see UnreadableFile), naming it and what to do about it; a journal that cannot be
// read only costs its lines, with a warning. A draft that the last run wrote whole but did not put in place,
// and that is newer than its file, takes the file's place, with a line that says so. The folder itself is
// held, so a lock file removed under a running game lets no other in.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
  int folder_ = -1;
};

}  // namespace kelvor
