/*
 * Turns each notification call into one journal line, and hands out the ids that tie a
 * cancellation to its schedule line.
 */
#include "drivers/local/journals/file_notifications.h"

#include "platform/engine/values/date_text.h"

namespace kelvor {

void FileNotifications::RegisterChannel(const NotificationChannel& channel) {
  NotificationChannel line = channel;
  journal_.Append("channel", [&](JsonFields& field) {
    field("id", line.id)("name", line.name)("description", line.description)("importance", line.importance);
  });
}

int FileNotifications::Send(const Notification& notification, const std::string& channelId) {
  // Ids count from 0 in every run, so the same id can occur again further down the journal.
  int id = nextId_++;
  Notification line = notification;
  std::string channel = channelId;
  std::string fireTime = FormatDate(notification.fireTime);
  journal_.Append("schedule", [&](JsonFields& field) {
    field("id", id)("channel", channel)("fireTime", fireTime)("title", line.title)("text", line.text);
    field("largeIcon", line.largeIcon)("intentData", line.intentData);
  });
  return id;
}

void FileNotifications::Cancel(int id) {
  // The schedule line stays, and the id is not checked against those given out.
  journal_.Append("cancel", [&](JsonFields& field) { field("id", id); });
}

}  // namespace kelvor
