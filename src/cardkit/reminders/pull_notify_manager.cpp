/*
 * Schedules a reminder with a random text and icon when the app pauses or quits, and cancels it
 * when the app resumes.
 */
#include "cardkit/reminders/pull_notify_manager.h"

#include "platform/engine/core/log.h"
#include "platform/engine/host/application.h"
#include "platform/engine/values/random.h"

namespace kelvor {

void PullNotifyManager::OnStart() {
  Use<LocalNotifications>().CancelAll();
  EngagementReminder::RegisterChannel();
}

void PullNotifyManager::OnAppPause(bool paused) {
  if (paused) {
    Schedule();
  } else {
    reminder_.Cancel();
  }
}

void PullNotifyManager::OnAppQuit() {
  // Cancels the reminder that an earlier pause may have scheduled before setting a new one.
  reminder_.Cancel();
  Schedule();
}

void PullNotifyManager::Schedule() {
  if (m_NotificationInfos.empty()) return Log::Error("PullNotifyManager has no texts to send");
  Random& random = Use<Random>();
  const NotificationInfo& info = random.Pick(m_NotificationInfos);
  const std::chrono::minutes delay =
      Use<Application>().isDevelopmentBuild ? std::chrono::minutes(1) : std::chrono::hours(m_HourInterval);
  // The upper bound is excluded: 6 gives char_0 to char_5, and 0 selects the app's large icon.
  const std::string icon = m_HighestCharIndex > 0
                               ? fmt::format("char_{}", random.Range(0, m_HighestCharIndex))
                               : APP_LARGE_ICON_ID;
  reminder_.Schedule(info.title, info.message, icon, delay);
}

}  // namespace kelvor
