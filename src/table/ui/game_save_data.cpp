/*
 * Uses up a saved flag: a missing or false one answers false and writes nothing, a true one is
 * reset first.
 */
#include "table/ui/game_save_data.h"

#include "shell/settings/player_settings.h"

namespace kelvor::table {

bool TakeWasInGame(std::string_view key) {
  using MORLAK_KIT::PlayerSettings;
  if (!PlayerSettings::LoadOrSetAside<GameSaveData>(key).value_or(GameSaveData{}).IsWasInGame) return false;
  PlayerSettings::Save(key, GameSaveData{});
  return true;
}

}  // namespace kelvor::table
