#include "support/bench/other_users_file.h"

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace kelvor::test {
namespace {

// Who owns nothing.
constexpr uid_t kOrdinaryUser = 65534;

bool IsRoot() { return geteuid() == 0; }

void Check(int result, const std::string& what) {
  if (result != 0) throw std::runtime_error("Cannot " + what);
}

}  // namespace

OtherUsersFile::OtherUsersFile(std::string path) : path_(std::move(path)) {
  if (!IsRoot()) {
    Check(chmod(path_.c_str(), 0), "take away " + path_);
    return;
  }
  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  Check(chown(folder.c_str(), kOrdinaryUser, kOrdinaryUser), "give away " + folder.string());
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    Check(lchown(entry.path().c_str(), kOrdinaryUser, kOrdinaryUser), "give away " + entry.path().string());
  }
  Check(chown(path_.c_str(), 0, 0) | chmod(path_.c_str(), 0600), "take away " + path_);
  setfsgid(kOrdinaryUser);
  setfsuid(kOrdinaryUser);
  // An id that is none changes nothing and tells the one in use.
  if (setfsuid(-1) != static_cast<int>(kOrdinaryUser))
    throw std::runtime_error("Cannot take an ordinary user's access to files");
}

OtherUsersFile::~OtherUsersFile() {
  if (!IsRoot()) {
    chmod(path_.c_str(), 0600);
    return;
  }
  setfsuid(0);
  setfsgid(0);
}

}  // namespace kelvor::test
