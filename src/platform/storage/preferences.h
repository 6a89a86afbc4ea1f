// The key-value preference store. Reached as Use<Preferences>(); changes are on disk by the frame's end.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/core/service.h"

namespace kelvor {

// A key that is absent, or that holds another type, reads as the fallback.
class Preferences : public Service, public AppState {
 public:
  // Of a damaged file, the entries that can still be read are kept and the file is set aside.
  Preferences();

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(std::string_view key);

  // Writes now, if anything changed. What cannot be written waits in SavedFiles.
  void Save();

 private:
  using Value = std::variant<int, float, std::string>;

  void OnFrameEnd() override { Save(); }
  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);
  bool TakeEntries(const std::string& json);

  std::string path_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
};

}  // namespace kelvor
