#include "lobby/profile/profile_labels.h"

#include "lobby/profile/kelvor_gold_profile.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvor::KelvorExtras {

void ProfileNameSynchronizer::InitSync() {
  const auto profile = KelvorGoldProfile::instance();
  if (!profile) return;
  profile->OnSyncProfileName.Add(this, [this](const std::string& name) { Sync(name); });
  Sync(profile->ClientName());
}

void ProfileNameSynchronizer::Sync(const std::string& name) { node().Require<Text>().SetText(name); }

void ProfilePicSynchronizer::OnStart() {
  constexpr float kSyncDelay = 0.1f;
  Delay(kSyncDelay, [this] { InitSync(); });
}

void ProfilePicSynchronizer::InitSync() {
  const auto profile = KelvorGoldProfile::instance();
  if (!profile) return;
  profile->OnSyncProfilePic.Add(this, [this](Sprite picture) { Sync(std::move(picture)); });
  Sync(profile->ClientPic());
}

void ProfilePicSynchronizer::Sync(Sprite picture) { node().Require<Image>().sprite = std::move(picture); }

}  // namespace kelvor::KelvorExtras
