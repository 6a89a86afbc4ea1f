#include "platform/storage/preferences.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/storage/files.h"
#include "platform/storage/saved_files.h"

namespace kelvor {
namespace {

using Json = nlohmann::json;

std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

// The file is a JSON object with one member a line, so damage to one line costs only that entry.
Preferences::Preferences() : path_(DataFile("preferences.json")) {
  std::string text;
  try {
    text = Use<SavedFiles>().Read(path_).value_or("{}");
  } catch (const std::runtime_error& error) {
    SetAside(path_, error.what());
    return;
  }
  if (TakeEntries(text)) return;

  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // A last line without its end may be a number cut short.
    if (lines.eof()) break;
    if (line.ends_with(',')) line.pop_back();
    TakeEntries("{" + line + "}");
  }
  SetAside(path_, "some preferences cannot be read");
  changed_ = true;
  Save();
}

bool Preferences::TakeEntries(const std::string& json) {
  const Json object = Json::parse(json, nullptr, false);
  if (!object.is_object()) return false;
  bool whole = true;
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
      values_[key] = value.get<int>();
    } else if (value.is_number_float() &&
               std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
      values_[key] = value.get<float>();
    } else {
      whole = false;
    }
  }
  return whole;
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, added] = values_.try_emplace(std::string(key));
  changed_ |= added || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

void Preferences::Save() {
  if (!std::exchange(changed_, false)) return;
  std::string text = "{";
  for (const auto& [key, value] : values_) {
    const Json json = std::visit([](const auto& held) { return Json(held); }, value);
    text += fmt::format("{}\n{}:{}", text.size() > 1 ? "," : "", Dump(key), Dump(json));
  }
  Use<SavedFiles>().Write(path_, text + "\n}\n");
}

}  // namespace kelvor
