// OtherUsersFile: a file that is there but cannot be read, as one that the game saved while it ran with sudo.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace kelvor::test {

// While this lives, `path` grants nobody any access and this thread cannot read it. Root reads every file, so
// under root the thread also gives up its power to pass over files' permissions, and keeps all else: it still
// reaches its own folders however closed they are to others, such as the build tree's fonts. Threads that it
// starts meanwhile start without that power too.
class OtherUsersFile {
 public:
  explicit OtherUsersFile(std::string path);
  ~OtherUsersFile();
  OtherUsersFile(const OtherUsersFile&) = delete;
  OtherUsersFile& operator=(const OtherUsersFile&) = delete;

 private:
  void GiveBack();

  std::string path_;
  int file_ = -1;
  mode_t mode_ = 0;
  std::uint32_t powers_ = 0;  // Those of the thread's powers that were in effect before.
};

}  // namespace kelvor::test
