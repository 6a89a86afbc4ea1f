/*
 * Keeps the published values in one map, which Update replaces whole.
 */
#include "platform/services/remote_settings.h"

namespace kelvor {

bool RemoteSettings::GetBool(std::string_view key, bool fallback) const {
  const std::string text = GetString(key);
  // Text that is neither "true" nor "false", such as "1" or an absent key's empty text, gives the
  // fallback.
  return text == "true" || (fallback && text != "false");
}

std::string RemoteSettings::GetString(std::string_view key, std::string fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  return found->second;
}

void RemoteSettings::Update(RemoteValues values) {
  values_ = std::move(values);
  OnUpdated.Raise();
}

}  // namespace kelvor
