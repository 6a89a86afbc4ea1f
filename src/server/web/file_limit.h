// Every connection is a file descriptor, and a process starts with far fewer than it may have.
#pragma once

#include <sys/resource.h>

#include <cstddef>
#include <cstdint>

namespace kelvor::server {

inline std::size_t FileLimit() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
  return files.rlim_cur;
}

inline void RaiseFileLimit() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace kelvor::server
