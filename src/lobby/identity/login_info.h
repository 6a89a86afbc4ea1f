// LoginInfo: one identity of the player.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/time/routine.h"
#include "platform/graphics/picture.h"

namespace kelvor {
struct DownloadedPicture;
struct GraphResult;
}  // namespace kelvor

namespace kelvor::IdentityAndSocial {

// What is absent is empty. A guest has no picture and no address.
struct LoginInfo {
  Sprite profilePic;
  std::string profilePicUrl;
  std::string ID;
  std::string name;
};

inline constexpr const char* kIdentityQuery = "me?fields=id,name,picture.width(256).height(256)";

// The identity in the social graph's answer to that query, without its picture; none where the answer is an
// error or no record. The name is cut to the whole characters that fit in 24 UTF-16 units, and an unusable
// picture entry gives no address.
std::optional<LoginInfo> ReadGraphIdentity(const GraphResult& answer);

// Leaves the outcome in `picture`, and logs a network error. An empty address gives no picture and no error.
Routine DownloadPortrait(std::string address, DownloadedPicture& picture);

}  // namespace kelvor::IdentityAndSocial
