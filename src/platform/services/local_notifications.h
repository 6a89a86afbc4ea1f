// Notifications that the app schedules for itself. Reached as Use<LocalNotifications>(). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/time/clock.h"

namespace kelvor {

struct NotificationChannel {
  enum class Importance { Low, Default, High };
  enum class LockScreenVisibility { Secret, Private, Public };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  bool canBypassDoNotDisturb = false;
  bool showsBadge = false;
  bool lights = false;
  bool vibration = false;
  std::vector<int> vibrationPattern;
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct Notification {
  std::string title;
  std::string text;
  std::string largeIcon;
  Date fireTime;
  std::string intentData;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Answers the notification's id, 0 or more.
  virtual int Send(const Notification& notification, const std::string& channelId) = 0;
  virtual void Cancel(int id) = 0;
  // Scheduled or shown, also those of earlier runs.
  virtual void CancelAll() = 0;
};

}  // namespace kelvor
