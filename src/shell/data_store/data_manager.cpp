/*
 * Finds the open game's file, reads it whole into GameData, and for a change writes it whole
 * again. Every getter and setter goes through Get or Set, which call Load first, so a change of
 * the current game takes effect at the next call.
 */
#include "shell/data_store/data_manager.h"

#include "platform/engine/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/saved_files.h"
#include "shell/game/game_manager.h"

namespace kelvor::DurvKit::GameManagementSystem {
namespace {

// Logs the reason and answers an empty name when there is no manager or no current game.
std::string SaveFileNameOfOpenGame() {
  const Ref<GameManager> manager = GameManager::instance();
  const Game* game = manager ? manager->CurrentGame() : nullptr;
  if (!game) {
    Log::Error(manager ? "Current Game NULL" : "GameManager Instance NULL");
    return {};
  }
  if (game->SaveFileName().empty()) Log::Error("{}  Save File Name NULL", game->DisplayName());
  return game->SaveFileName();
}

// Entries are searched in order by a linear scan, and the first match wins; the end iterator means
// the key is absent.
auto FindEntry(auto& map, const std::string& key) {
  return std::ranges::find_if(map, [&](const auto& entry) { return entry.first == key; });
}

}  // namespace

std::string DataManager::GetFileLocation() const {
  // A save-file name of "chess" gives durvKitGameData_chess_sessionData.sav.
  return DataFile("durvKitGameData_" + SaveFileNameOfOpenGame() + "_sessionData.sav");
}

const std::string& DataManager::Locate() {
  _sessionDataLocation = GetFileLocation();
  Log::Info(_sessionDataLocation);
  return _sessionDataLocation;
}

void DataManager::Load() {
  const auto bytes = Use<SavedFiles>().Read(Locate());
  // Without stored bytes GameData becomes empty, so entries of the game loaded before cannot leak
  // into this one.
  GameData = bytes ? nrbf::Read<GameManagementSystem::GameData>(*bytes) : GameManagementSystem::GameData();
}

void DataManager::Save() { Use<SavedFiles>().Write(Locate(), nrbf::Write(GameData)); }

// In both, `map` is a member of GameData and so shows what Load brings.
template <class Value>
void DataManager::Set(nrbf::Entries<std::string, Value>& map, const std::string& key, Value value) {
  // Must come before the search, because Load replaces the contents of `map` and would invalidate
  // an iterator into it. If it throws, Save is not reached and the file keeps its contents.
  Load();
  if (const auto entry = FindEntry(map, key); entry != map.end()) {
    entry->second = std::move(value);
  } else {
    map.emplace_back(key, std::move(value));
  }
  Save();
}

template <class Value>
Value DataManager::Get(const nrbf::Entries<std::string, Value>& map, const std::string& key, Value fallback) {
  Load();
  const auto entry = FindEntry(map, key);
  return entry != map.end() ? entry->second : fallback;
}

void DataManager::SetInt(const std::string& _key, int _data) { Set(GameData.IntegerData, _key, _data); }

void DataManager::SetFloat(const std::string& _key, float _data) { Set(GameData.FloatData, _key, _data); }

void DataManager::SetString(const std::string& _key, std::string _data) {
  Set(GameData.StringData, _key, std::optional(std::move(_data)));
}

void DataManager::SetBoolen(const std::string& _key, bool _data) { Set(GameData.BoolenData, _key, _data); }

int DataManager::GetInt(const std::string& _key, int _defaulData) {
  return Get(GameData.IntegerData, _key, _defaulData);
}

float DataManager::GetFloat(const std::string& _key, float _defaulData) {
  return Get(GameData.FloatData, _key, _defaulData);
}

std::string DataManager::GetString(const std::string& _key, std::string _defaulData) {
  // The fallback serves only a missing key; an entry stored without a text answers "".
  return Get(GameData.StringData, _key, std::optional(std::move(_defaulData))).value_or("");
}

bool DataManager::GetBoolen(const std::string& _key, bool _defaulData) {
  return Get(GameData.BoolenData, _key, _defaulData);
}

}  // namespace kelvor::DurvKit::GameManagementSystem
