// PlayerSettings: one JSON record a key, each in its own file in the data folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/files.h"
#include "platform/storage/json_record.h"
#include "platform/storage/saved_files.h"

namespace kelvor::MORLAK_KIT {

// A key that is not a plain file name is refused with std::invalid_argument.
class PlayerSettings {
 public:
  static bool HasKey(std::string_view _key);

  // A file that cannot be written keeps the record in memory, where Load finds it, until it can be (see
  // SavedFiles).
  template <class T>
  static void Save(std::string_view _key, const T& _gameSettinsData) {
    Write(_key, ToJson(_gameSettinsData));
  }

  // None without a file: a value record's caller goes on with value_or({}). Throws for an unreadable file.
  template <class T>
  static std::optional<T> Load(std::string_view _key) {
    const std::optional<std::string> text = Read(_key);
    return text ? std::optional(FromJson<T>(*text)) : std::nullopt;
  }

  // What the app calls, as it must start whatever its files hold: a damaged one is set aside, logged and
  // counts as absent. Its text goes to `damaged`, for a caller that can still make something of it. One that
  // cannot be read now throws UnreadableFile and stays as it is.
  template <class T>
  static std::optional<T> LoadOrSetAside(std::string_view _key, std::string* damaged = nullptr) {
    return kelvor::LoadOrSetAside(
        PathOf(_key), [](const std::string& text) { return FromJson<T>(text); }, damaged);
  }

 private:
  static std::string PathOf(std::string_view key);
  static std::optional<std::string> Read(std::string_view key);
  static void Write(std::string_view key, std::string text);
};

struct JsonHelper {
  template <class T>
  struct Wrapper {
    std::vector<T> m_Array;
    void Fields(JsonFields& field) { field("m_Array", m_Array); }
  };

  template <class T>
  static std::vector<T> GetJsonArray(std::string_view json) {
    return FromJson<Wrapper<T>>("{ \"m_Array\": " + std::string(json) + "}").m_Array;
  }
};

}  // namespace kelvor::MORLAK_KIT
