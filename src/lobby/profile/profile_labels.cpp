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

// It follows the profile from 0.1 s after its start, but shows the picture at once: a scene that comes up
// behind the loading screen would otherwise show the designer's picture for a moment as it is uncovered.
void ProfilePicSynchronizer::OnStart() {
  constexpr float kSyncDelay = 0.1f;
  if (const auto profile = KelvorGoldProfile::instance()) Sync(profile->ClientPic());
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
