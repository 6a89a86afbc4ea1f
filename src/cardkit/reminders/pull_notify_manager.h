// Invites the player back: schedules a notification when the app leaves and cancels it when the app returns.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/component.h"
#include "shell/engagement/engagement_reminder.h"

namespace kelvor {

struct NotificationInfo {
  std::string title;
  std::string message;
};

class PullNotifyManager final : public Component {
 public:
  static constexpr const char* N_ENGAGE_ID = EngagementReminder::kChannelId;
  static constexpr const char* APP_LARGE_ICON_ID = "app_large_icon";

  // How many icons "char_0", "char_1"... there are.
  int m_HighestCharIndex = 6;
  // A development build waits one minute instead.
  int m_HourInterval = 12;
  std::vector<NotificationInfo> m_NotificationInfos;

 private:
  void OnStart() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;
  void Schedule();

  EngagementReminder reminder_;
};

}  // namespace kelvor
