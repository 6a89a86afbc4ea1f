/*
 * Draws random avatars and names from lists that shrink as GetAvatarProfile and GetAvatarName take
 * from them. GetAvatarSprite only looks, and GetUserSocialProfile reads the backend profile
 * instead of the lists.
 */
#include "boardkit/table/avatar_manager.h"

#include "lobby/backend/player_profile.h"
#include "platform/engine/values/random.h"

namespace kelvor::DurvUI {
namespace {

template <class List>
auto RandomEntry(List& list) {
  // The list must not be empty, which each caller checks first. An iterator lets the caller both
  // read the entry and erase it.
  return list.begin() + Use<Random>().Range(0, static_cast<int>(list.size()));
}

}  // namespace

std::optional<AvatarProfile> AvatarManager::GetAvatarProfile() {
  if (UIAvatarList.empty()) return std::nullopt;
  const auto entry = RandomEntry(UIAvatarList);
  // The name is drawn before the avatar is erased, so when that gender has no names left the
  // avatar stays in the pool.
  const std::optional<std::string> name = GetAvatarName(entry->isMale);
  if (!name) return std::nullopt;
  // The picture is copied out first, because the erase invalidates the entry.
  AvatarProfile profile{*name, entry->avatar};
  UIAvatarList.erase(entry);
  return profile;
}

Sprite AvatarManager::GetAvatarSprite() const {
  return UIAvatarList.empty() ? nullptr : RandomEntry(UIAvatarList)->avatar;
}

std::optional<std::string> AvatarManager::GetAvatarName(bool isMale) {
  std::vector<std::string>& names = isMale ? maleNames : femaleNames;
  if (names.empty()) return std::nullopt;
  const auto entry = RandomEntry(names);
  std::string name = std::move(*entry);
  names.erase(entry);
  return name;
}

std::optional<AvatarProfile> AvatarManager::GetUserSocialProfile() {
  const auto profile = IdentityAndSocial::PlayerProfile::instance();
  if (!profile || !profile->IsProfileReady) return std::nullopt;
  return AvatarProfile{profile->DisplayName, profile->ProfilePicture};
}

}  // namespace kelvor::DurvUI
