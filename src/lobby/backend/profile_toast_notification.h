// ProfileToastNotification: the toast for news of the backend profile, with a title, an icon and the
// portrait.
#pragma once

#include <vector>

#include "platform/ui/image.h"
#include "shell/ui/toast_notification.h"

namespace kelvor::IdentityAndSocial {

enum class ProfileNotifyType { NORMAL, WARNING, ERROR };

// The style of one type.
struct ProfileNotifyEntity {
  ProfileNotifyType type = ProfileNotifyType::NORMAL;
  std::string titleString;
  Color textColor;
  Sprite sprite;
};

class ProfileToastNotification : public ToastStrip, public SingleInstance<ProfileToastNotification> {
 public:
  ProfileToastNotification() : ToastStrip("Profile Notification") {}

  Ref<Image> m_ProfilePicture;
  Ref<Image> m_IconIndicator;
  // Of several for one type, the last holds. A type without one shows in the style of the message before.
  std::vector<ProfileNotifyEntity> m_ProfileTypeEntities;
  Ref<Text> m_TitleText;

  // A negative duration means m_ShowDuration.
  void Show(std::string text, ProfileNotifyType type, float duration = -1);
  // Tells whether a game result was recorded; only while the profile is ready.
  void UpdateResultNotify(bool isUpdated);

 private:
  void OnWake() override;
};

}  // namespace kelvor::IdentityAndSocial
