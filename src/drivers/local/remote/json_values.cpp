/*
 * Turns the text of a JSON object into a flat map of strings, nested members included as JSON
 * text.
 */
#include "drivers/local/remote/json_values.h"

#include <nlohmann/json.hpp>

namespace kelvor {

std::optional<RemoteValues> ParseValues(std::string_view json) {
  using Json = nlohmann::json;
  // Writing a member out again takes stack for each level.
  constexpr int kDeepestNesting = 32;
  bool tooDeep = false;
  // Once set, the flag stays set, so every later callback refuses too and the result is none.
  const auto checkDepth = [&](int depth, Json::parse_event_t, Json&) {
    tooDeep |= depth > kDeepestNesting;
    return !tooDeep;
  };
  const Json object = Json::parse(json, checkDepth, false);
  if (tooDeep || !object.is_object()) return std::nullopt;
  RemoteValues values;
  for (const auto& [key, value] : object.items())
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return values;
}

}  // namespace kelvor
