/*
 * Makes a uniquely named folder under the system's temporary path and deletes it again.
 */
#include "support/bench/temp_folder.h"

#include <cstdlib>
#include <filesystem>

namespace kelvor::test {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "kelvor-test-XXXXXX") {
  // mkdtemp replaces the X's within the string itself.
  if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make " + path_);
}

TempFolder::~TempFolder() {
  // Takes the error, so that the destructor does not throw when removal fails.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace kelvor::test
