// OtherUsersFile: a file that is there but cannot be read, as one that the game saved while it ran with sudo.
#pragma once

#include <string>

namespace kelvor::test {

// While this lives, `path` belongs to another user and this thread cannot read it. Root reads every file, so
// under root the thread takes an ordinary user's access to files, and the rest of the folder is given to that
// user. Threads that the test starts meanwhile keep root's access.
class OtherUsersFile {
 public:
  explicit OtherUsersFile(std::string path);
  ~OtherUsersFile();
  OtherUsersFile(const OtherUsersFile&) = delete;
  OtherUsersFile& operator=(const OtherUsersFile&) = delete;

 private:
  std::string path_;
};

}  // namespace kelvor::test
