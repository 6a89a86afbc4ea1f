/*
 * Keeps the preferences in a map and writes them to a JSON file when they change. The constructor
 * loads the file as a whole and, where that fails, line by line; both ways go through TakeEntries.
 * The getters share Get, which drops an entry of the wrong kind, and the setters raise changed_,
 * which Save checks before it writes. Text puts one entry on each line, and the line-by-line
 * loading depends on that.
 */
#include "platform/storage/preferences.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/storage/files.h"
#include "platform/storage/saved_files.h"

namespace kelvor {
namespace {

using Json = nlohmann::json;

// Bytes that are not valid UTF-8 come out as the replacement character; the default handler would
// throw.
std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// 3400, 3400.0 and 3.4e3 alike.
std::optional<int> WholeNumber(const Json& value) {
  // Tested first because is_number_integer is true for unsigned numbers too, and reading one above
  // the int64_t range as signed would change its value.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= std::numeric_limits<int>::max()) return static_cast<int>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
      return static_cast<int>(number);
  } else if (value.is_number_float()) {
    const double number = value.get<double>();
    if (std::trunc(number) == number && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max())
      return static_cast<int>(number);
  }
  return std::nullopt;
}

template <class T>
constexpr const char* kKindName = std::is_same_v<T, int>     ? "a whole number"
                                  : std::is_same_v<T, float> ? "a number"
                                                             : "a text";

}  // namespace

// The file is a JSON object with one member a line, so damage to one line costs only that entry.
Preferences::Preferences() : path_(DataFile("preferences.json")) {
  std::string text;
  const bool read = LoadOrSetAside(path_, [&](const std::string& content) {
                      text = content;
                      return true;
                    }).has_value();
  if (!read || TakeEntries(text)) return;

  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // A last line without its end may be a number cut short.
    if (lines.eof()) break;
    if (line.ends_with(',')) line.pop_back();
    // The line "a":1, becomes {"a":1}. A line with only a brace becomes invalid JSON, which
    // TakeEntries refuses without throwing.
    TakeEntries("{" + line + "}");
  }
  Use<SavedFiles>().SetAside(path_, text, "some preferences cannot be read", Text());
}

bool Preferences::TakeEntries(const std::string& json) {
  const Json object = Json::parse(json, nullptr, false);
  if (!object.is_object()) return false;
  bool whole = true;
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (const std::optional<int> number = WholeNumber(value)) {
      // Whole numbers go in as int even when written 3.0, and GetFloat converts them back. An
      // integer outside the range of int is refused, while 3e9 is kept as a float.
      values_[key] = *number;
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
T Preferences::Get(std::string_view key, T fallback) {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  if constexpr (std::is_same_v<T, float>) {
    if (const int* whole = std::get_if<int>(&found->second)) return static_cast<float>(*whole);
  }
  // What the file holds, or will once what waits for it is written.
  std::string damaged;
  try {
    damaged = Use<SavedFiles>().Read(path_).value_or(Text());
  } catch (const std::runtime_error&) {
    damaged = Text();
  }
  // The reason and the damaged text both need the entry, so they are made before the erase.
  const std::string reason = fmt::format("{} is not {}", Dump(found->first), kKindName<T>);
  values_.erase(found);
  // Changes not yet saved are part of the Text passed on below, so Save need not write them again.
  changed_ = false;
  Use<SavedFiles>().SetAside(path_, damaged, reason, Text());
  return fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string fallback) {
  return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, added] = values_.try_emplace(std::string(key));
  // A new entry starts as int 0, so without `added` setting a new key to 0 would look like no
  // change.
  changed_ |= added || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

std::string Preferences::Text() const {
  std::string text = "{";
  for (const auto& [key, value] : values_) {
    const Json json = std::visit([](const auto& held) { return Json(held); }, value);
    // The text is longer than its opening brace once an entry is in, so the first entry gets no
    // comma before it.
    text += fmt::format("{}\n{}:{}", text.size() > 1 ? "," : "", Dump(key), Dump(json));
  }
  return text + "\n}\n";
}

void Preferences::Save() {
  if (!std::exchange(changed_, false)) return;
  Use<SavedFiles>().Write(path_, Text());
}

}  // namespace kelvor
