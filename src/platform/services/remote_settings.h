// Switches and texts published for every copy of the app, fetched once when it starts. Reached as
// Use<RemoteSettings>(). Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/core/event.h"
#include "platform/engine/core/service.h"

namespace kelvor {

using RemoteValues = std::map<std::string, std::string, std::less<>>;

// Until values arrive, every key is absent and reads as its fallback.
class RemoteSettings : public Service {
 public:
  bool GetBool(std::string_view key, bool fallback = false) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;

  // Takes the place of all earlier values and raises OnUpdated. Booleans are "true" and "false".
  void Update(RemoteValues values);

  Event<> OnUpdated;

 private:
  RemoteValues values_;
};

}  // namespace kelvor
