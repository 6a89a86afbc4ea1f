#include "support/bench/other_users_file.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>

namespace kelvor::test {
namespace {

// The powers to read, write and search past a file's permissions.
constexpr std::uint32_t kPassOverPermissions = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;

struct Powers {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

// Takes `clear` out of the powers in effect for this thread and puts `restore` back; says which were in
// effect before, or none if they cannot be changed.
std::optional<std::uint32_t> ChangeEffective(std::uint32_t clear, std::uint32_t restore) {
  Powers powers;
  if (syscall(SYS_capget, &powers.header, powers.data) != 0) return std::nullopt;
  const std::uint32_t before = powers.data[0].effective;
  powers.data[0].effective = (before & ~clear) | (restore & powers.data[0].permitted);
  if (syscall(SYS_capset, &powers.header, powers.data) != 0) return std::nullopt;
  return before;
}

}  // namespace

OtherUsersFile::OtherUsersFile(std::string path) : path_(std::move(path)) {
  // The file's permissions come back through this descriptor, so that they do even where the game has moved
  // it meanwhile, as it takes an inbox aside before reading it.
  file_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (file_ < 0 || fstat(file_, &status) != 0 || fchmod(file_, 0) != 0) {
    if (file_ >= 0) close(file_);
    throw std::runtime_error("Cannot take away " + path_);
  }
  mode_ = status.st_mode & 07777;
  powers_ = ChangeEffective(kPassOverPermissions, 0).value_or(0) & kPassOverPermissions;
  const int reading = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (reading >= 0) {
    close(reading);
    GiveBack();
    throw std::runtime_error("Cannot take away " + path_ + ": this thread can still read it");
  }
}

OtherUsersFile::~OtherUsersFile() { GiveBack(); }

void OtherUsersFile::GiveBack() {
  ChangeEffective(0, powers_);
  fchmod(file_, mode_);
  close(file_);
}

}  // namespace kelvor::test
