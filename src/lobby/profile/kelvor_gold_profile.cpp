/*
 * Keeps the picture's index and the name in Preferences and tells the labels of changes through
 * two events. Each setter stores first and then raises what is shown, which in slot 0 may be the
 * account's data and not the value just stored. OnLoadInfoObservers runs LateSync, so account data
 * that comes later still reaches the labels.
 */
#include "lobby/profile/kelvor_gold_profile.h"

#include <algorithm>

#include "lobby/profile/profile_edit.h"
#include "platform/storage/preferences.h"

namespace kelvor::KelvorExtras {
namespace {

using IdentityAndSocial::LoginManager;

constexpr const char* kPictureKey = "KelvorGold_clientpic";
constexpr const char* kNameKey = "KelvorGold_clientname";
constexpr int kSocialSlot = 0;
constexpr float kLateSyncDelay = 0.1f;

}  // namespace

void KelvorGoldProfile::OnStart() {
  opponentPic = profilePics.at(profilePics.size() - 1);
  opponentName = IdentityAndSocial::kDefaultOpponentName;
  LateSync();
  // Reaches listeners that subscribed after the first pass.
  Delay(kLateSyncDelay, [this] { LateSync(); });
  if (const auto manager = LoginManager::instance()) {
    manager->OnLoadInfoObservers.Add(this, [this](const auto& info) { OnLoadLoginInfo(info); });
  }
}

int KelvorGoldProfile::WithinPictures(int index) const {
  // With 6 pictures, 9 becomes 5 and -1 becomes 0, so an edit with nothing chosen lands on slot 0.
  // An empty list would make the upper bound -1, which std::clamp does not allow.
  return std::clamp(index, 0, static_cast<int>(profilePics.size()) - 1);
}

std::optional<IdentityAndSocial::LoginInfo> KelvorGoldProfile::ShownAccount() const {
  const auto manager = LoginManager::instance();
  if (ClientPicIndex() != kSocialSlot || !manager) return std::nullopt;
  const IdentityAndSocial::LoginInfo info = manager->LoginInfo();
  // An account without a picture counts as none, so its name and picture appear together.
  return info.profilePic ? std::optional(info) : std::nullopt;
}

int KelvorGoldProfile::ClientPicIndex() const { return Use<Preferences>().GetInt(kPictureKey); }

void KelvorGoldProfile::SetClientPicIndex(int value) {
  Use<Preferences>().SetInt(kPictureKey, WithinPictures(value));
  OnSyncProfilePic.Raise(ClientPic());
}

Sprite KelvorGoldProfile::ClientPic() const {
  const auto account = ShownAccount();
  return account ? account->profilePic : profilePics.at(WithinPictures(ClientPicIndex()));
}

std::string KelvorGoldProfile::ClientPicUrl() const {
  const auto index = static_cast<std::size_t>(WithinPictures(ClientPicIndex()));
  if (index < profilePicUrls.size() && !profilePicUrls[index].empty()) return profilePicUrls[index];
  const auto manager = LoginManager::instance();
  return manager ? manager->LoginInfo().profilePicUrl : std::string();
}

std::string KelvorGoldProfile::ClientName() const {
  if (const auto account = ShownAccount()) return account->name;
  return ClientPicIndex() == kSocialSlot ? "Facebook" : Use<Preferences>().GetString(kNameKey, "You");
}

void KelvorGoldProfile::SetClientName(std::string value) {
  Use<Preferences>().SetString(kNameKey, std::move(value));
  OnSyncProfileName.Raise(ClientName());
}

void KelvorGoldProfile::Override(const std::string& name, const Sprite& sprite) {
  OnSyncProfileName.Raise(name);
  OnSyncProfilePic.Raise(sprite);
}

void KelvorGoldProfile::EditProfile() {
  const auto store = [this](int index, const std::string& name) {
    // The index goes first, because SetClientName raises ClientName(), which depends on it. In the
    // other order, a change from slot 0 to 3 could leave the account's name on the labels.
    SetClientPicIndex(index);
    SetClientName(name);
  };
  ProfileEdit::instance()->GetEditedProfile(profilePics, ClientPicIndex(), ClientName(), {this, store});
}

void KelvorGoldProfile::LateSync() {
  SetClientName(ClientName());
  SetClientPicIndex(ClientPicIndex());
}

}  // namespace kelvor::KelvorExtras
