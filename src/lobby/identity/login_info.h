// LoginInfo: one identity of the player.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/picture.h"

namespace kelvor::IdentityAndSocial {

// What is absent is empty. A guest has no picture and no address.
struct LoginInfo {
  Sprite profilePic;
  std::string profilePicUrl;
  std::string ID;
  std::string name;
};

// The identity in the social graph's answer, without its picture; none where the answer is no record. The
// name is cut to the whole characters that fit in 24 UTF-16 units, and an unusable picture entry gives no
// address.
std::optional<LoginInfo> ReadGraphIdentity(std::string_view json);

}  // namespace kelvor::IdentityAndSocial
