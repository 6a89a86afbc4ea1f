// The "come back" notification, as the hub and the card kit both schedule it.
#pragma once

#include <string>

#include "platform/services/local_notifications.h"

namespace kelvor {

class EngagementReminder {
 public:
  static constexpr const char* kChannelId = "notify_engage";

  static void RegisterChannel();
  void Schedule(std::string title, std::string text, std::string largeIcon, Date::duration delay);
  // Cancels the one scheduled last, if any.
  void Cancel();

 private:
  int m_LastPendingNotificationNum = -1;
};

}  // namespace kelvor
