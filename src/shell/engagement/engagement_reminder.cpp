/*
 * Sends a delayed notification and remembers its number, so that Cancel can withdraw it later.
 */
#include "shell/engagement/engagement_reminder.h"

#include <utility>

#include "platform/engine/core/service.h"

namespace kelvor {

void EngagementReminder::RegisterChannel() {
  Use<LocalNotifications>().RegisterChannel({.id = kChannelId,
                                             .name = "reminder",
                                             .description = "Engagement Notifications",
                                             .importance = NotificationChannel::Importance::High});
}

void EngagementReminder::Schedule(std::string title, std::string text, std::string largeIcon,
                                  Date::duration delay) {
  const Notification notification{std::move(title), std::move(text), std::move(largeIcon),
                                  Use<Clock>().Now() + delay, R"({"title": "Engagement 1", "data": "200"})"};
  // Just the latest number is kept, so a caller with a reminder still pending calls Cancel first
  // or loses the means to withdraw it.
  m_LastPendingNotificationNum = Use<LocalNotifications>().Send(notification, kChannelId);
}

void EngagementReminder::Cancel() {
  // The number is reset to -1, meaning none, before the call, so a second Cancel does nothing; 0
  // counts as a real number.
  const int id = std::exchange(m_LastPendingNotificationNum, -1);
  if (id >= 0) Use<LocalNotifications>().Cancel(id);
}

}  // namespace kelvor
