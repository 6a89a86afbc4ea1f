// Whole-file reading and writing for everything the app keeps. Failures throw std::runtime_error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvor {

// The path of a file in the data folder. Throws std::invalid_argument unless `name` is a plain file name.
std::string DataFile(std::string_view name);

bool FileExists(const std::string& path);
// None where there is no such file.
std::optional<std::string> ReadFile(const std::string& path);
// Whenever the process dies, the file holds either all of its old content or all of the new.
void ReplaceFile(const std::string& path, std::string_view content);
void RemoveFile(const std::string& path);

// Renames an unreadable file to a free name ending in ".damaged", so that nothing overwrites it, and logs
// why. Never throws.
void SetAside(const std::string& path, std::string_view reason);

// Makes the folder if need be and keeps other processes out of it for as long as this lives.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace kelvor
