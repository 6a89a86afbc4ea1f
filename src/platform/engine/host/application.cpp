/*
 * Finds the share folder from the program's own path: /usr/bin/app gives /usr/share/kelvor.
 */
#include "platform/engine/host/application.h"

#include <filesystem>

namespace kelvor {

std::string FindShareFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "kelvor";
}

}  // namespace kelvor
