// A JSON object from outside, read as texts by key.
#pragma once

#include <optional>

#include "platform/services/remote_settings.h"

namespace kelvor {

// A string member gives its text and any other its JSON. None unless `json` is an object of modest depth.
std::optional<RemoteValues> ParseValues(std::string_view json);

}  // namespace kelvor
