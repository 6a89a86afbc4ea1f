// Schedules the features record's notification while the app is away. The hub does not hand it that section,
// so it acts only after a call of SetNotification.
#pragma once

#include "shell/engagement/engagement_reminder.h"
#include "shell/features/cached_feature.h"
#include "shell/features/features_record.h"

namespace kelvor {
class Text;
}

namespace kelvor::StandaloneFeatrues {

class LocalNotificationManager final : public CachedFeature<NotificationData> {
 public:
  static constexpr const char* N_ENGAGE_ID = EngagementReminder::kChannelId;

  // Optional: shows the record.
  Ref<Text> dataText;
  bool sendNotification = false;

  void Init() {}
  // Null stands for the cached record.
  void SetNotification(const NotificationInfo* notification_info);
  void RegisterNotificationChannel() { EngagementReminder::RegisterChannel(); }

 private:
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;
  void SendEngageNotification();

  EngagementReminder reminder_;
};

}  // namespace kelvor::StandaloneFeatrues
