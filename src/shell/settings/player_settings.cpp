/*
 * Turns a key into a file path and passes text to and from SavedFiles, while the header's
 * templates convert it to and from JSON.
 */
#include "shell/settings/player_settings.h"

#include "platform/storage/files.h"
#include "platform/storage/saved_files.h"

namespace kelvor::MORLAK_KIT {
// The one place that forms a path, so checks, reads and writes agree.
std::string PlayerSettings::PathOf(std::string_view key) { return DataFile(key) + ".settings"; }

bool PlayerSettings::HasKey(std::string_view _key) { return Use<SavedFiles>().Exists(PathOf(_key)); }

std::optional<std::string> PlayerSettings::Read(std::string_view key) {
  return Use<SavedFiles>().Read(PathOf(key));
}

void PlayerSettings::Write(std::string_view key, std::string text) {
  Use<SavedFiles>().Write(PathOf(key), std::move(text));
}

}  // namespace kelvor::MORLAK_KIT
