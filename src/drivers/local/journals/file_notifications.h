// Notifications as lines of "notifications.jsonl": what was registered, scheduled and cancelled. Nothing
// shows them on the desktop.
#pragma once

#include "drivers/local/journals/journal.h"
#include "platform/services/local_notifications.h"

namespace kelvor {

class FileNotifications final : public LocalNotifications {
 public:
  void RegisterChannel(const NotificationChannel& channel) override;
  int Send(const Notification& notification, const std::string& channelId) override;
  void Cancel(int id) override;
  void CancelAll() override { journal_.Append("cancel_all"); }

 private:
  Journal journal_{"notifications.jsonl"};
  int nextId_ = 0;
};

}  // namespace kelvor
