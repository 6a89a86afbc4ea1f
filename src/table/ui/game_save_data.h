// GameSaveData: the note by which a scene can tell that it is a game played again.
#pragma once

#include <string_view>

#include "platform/storage/json_record.h"

namespace kelvor::table {

struct GameSaveData {
  bool IsWasInGame = false;

  void Fields(JsonFields& field) { field("IsWasInGame", IsWasInGame); }
};

// Whether the record under `key` says so; it then no longer does.
bool TakeWasInGame(std::string_view key);

}  // namespace kelvor::table
