// The kit's key-value store: one file for each game, which every call reads afresh and every change rewrites.
// A file that cannot be read throws std::runtime_error and is left as it was; one that cannot be written
// waits in SavedFiles, and the reads answer what waits.
#pragma once

#include <string>

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"
#include "shell/data_store/game_data.h"

namespace kelvor::DurvKit::GameManagementSystem {

class DataManager final : public Component, public SingleInstance<DataManager> {
 public:
  // The path used last, and what was in it.
  std::string _sessionDataLocation;
  GameManagementSystem::GameData GameData;

  // Games without a save-file name share one file. Throws where the name would leave the data folder.
  std::string GetFileLocation() const;

  // Each type has keys of its own.
  void SetInt(const std::string& _key, int _data);
  void SetFloat(const std::string& _key, float _data);
  void SetString(const std::string& _key, std::string _data);
  void SetBoolen(const std::string& _key, bool _data);
  int GetInt(const std::string& _key, int _defaulData);
  float GetFloat(const std::string& _key, float _defaulData);
  std::string GetString(const std::string& _key, std::string _defaulData);
  bool GetBoolen(const std::string& _key, bool _defaulData);

 private:
  void OnWake() override { BecomeInstance(); }

  template <class Value>
  void Set(nrbf::Entries<std::string, Value>& map, const std::string& key, Value value);
  template <class Value>
  Value Get(const nrbf::Entries<std::string, Value>& map, const std::string& key, Value fallback);
  const std::string& Locate();
  void Load();
  void Save();
};

}  // namespace kelvor::DurvKit::GameManagementSystem
