#include "shell/settings/player_settings.h"

#include "platform/storage/files.h"
#include "platform/storage/saved_files.h"

namespace kelvor::MORLAK_KIT {
namespace {

std::string PathOf(std::string_view key) { return DataFile(key) + ".settings"; }

}  // namespace

bool PlayerSettings::HasKey(std::string_view _key) { return Use<SavedFiles>().Exists(PathOf(_key)); }

std::optional<std::string> PlayerSettings::Read(std::string_view key) {
  return Use<SavedFiles>().Read(PathOf(key));
}

void PlayerSettings::Write(std::string_view key, std::string text) {
  Use<SavedFiles>().Write(PathOf(key), std::move(text));
}

void PlayerSettings::SetKeyAside(std::string_view key, std::string_view reason) {
  SetAside(PathOf(key), reason);
}

}  // namespace kelvor::MORLAK_KIT
