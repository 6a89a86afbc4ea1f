/*
 * Dresses the toast in the style for its message type, adds the player's portrait and slides it
 * in. Game results pass through UpdateResultNotify, which picks the text, type and duration.
 */
#include "lobby/backend/profile_toast_notification.h"

#include "lobby/backend/player_profile.h"

namespace kelvor::IdentityAndSocial {
namespace {

constexpr Color kNoPortrait{0.2f, 0.2f, 0.2f, 0.4f};
constexpr float kUpdatedSeconds = 2;
constexpr float kErrorSeconds = 3;

}  // namespace

void ProfileToastNotification::OnWake() {
  // The base class's waking is overridden here, so it has to be called explicitly.
  ToastStrip::OnWake();
  BecomeInstance();
}

void ProfileToastNotification::Show(std::string text, ProfileNotifyType type, float duration) {
  for (const ProfileNotifyEntity& style : m_ProfileTypeEntities) {
    if (style.type != type) continue;
    m_Text->color = style.textColor;
    m_IconIndicator->sprite = style.sprite;
    m_IconIndicator->color = kWhite;
    m_TitleText->SetText(style.titleString);
  }
  const Ref<PlayerProfile> profile = PlayerProfile::instance();
  const Sprite portrait = profile ? profile->ProfilePicture : nullptr;
  if (portrait) m_ProfilePicture->sprite = portrait;
  // Without a portrait the image keeps its sprite but is tinted dark grey at 40% opacity; with
  // one, white shows the picture in its own colours.
  m_ProfilePicture->color = portrait ? kWhite : kNoPortrait;
  SlideIn(std::move(text), true, duration);
}

void ProfileToastNotification::UpdateResultNotify(bool isUpdated) {
  const Ref<PlayerProfile> profile = PlayerProfile::instance();
  if (!profile || !profile->IsProfileReady) return;
  // An error stays for 3 seconds, one longer than a success.
  isUpdated ? Show("Profile Updated", ProfileNotifyType::NORMAL, kUpdatedSeconds)
            : Show("Profile Updated Error", ProfileNotifyType::ERROR, kErrorSeconds);
}

}  // namespace kelvor::IdentityAndSocial
