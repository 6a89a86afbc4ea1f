// The key-value preference store. Reached as Use<Preferences>(); changes are on disk by the frame's end.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/core/service.h"

namespace kelvor {

// A key that is absent reads as the fallback. A whole number reads as a whole number however it is written,
// and as a float too.
class Preferences : public Service, public AppState {
 public:
  // Of a damaged file, the entries that can still be read are kept and the file is set aside. A file that
  // cannot be read now throws UnreadableFile, and no Preferences replaces it.
  Preferences();

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  // The game reads each key as one kind, so one that holds another kind (a text for a whole number, 3400.7
  // for a whole number) is damage: it reads as the fallback and is dropped, and the file is set aside.
  int GetInt(std::string_view key, int fallback = 0);
  float GetFloat(std::string_view key, float fallback = 0);
  std::string GetString(std::string_view key, std::string fallback = {});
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
  T Get(std::string_view key, T fallback);
  void Set(std::string_view key, Value value);
  bool TakeEntries(const std::string& json);
  std::string Text() const;

  std::string path_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
};

}  // namespace kelvor
