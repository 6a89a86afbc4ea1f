/*
 * Turns the notification record into a reminder that is scheduled when the app pauses or quits and
 * cancelled when it resumes. SetNotification stores the record and sets sendNotification, which
 * both paths check before they schedule.
 */
#include "shell/engagement/local_notification_manager.h"

#include <algorithm>

#include "platform/ui/text.h"

namespace kelvor::StandaloneFeatrues {
namespace {

// The hours come from outside and must fit a date.
constexpr double kMostHours = 24 * 365 * 100;

}  // namespace

void LocalNotificationManager::SetNotification(const NotificationInfo* notification_info) {
  if (const NotificationInfo* info = notification_info) {
    current_ = {info->title, info->message, info->largeIcon, info->fireTime};
    SaveGamedata();
  }
  sendNotification = notification_info || RestoreCached();
  if (!sendNotification || !dataText) return;
  dataText->SetText(fmt::format("Title :  {}\n Text: {}\n Icon : {}\n FireTime : {} min",
                                current_->Title.value_or(""), current_->Text.value_or(""),
                                current_->LargeIcon.value_or(""), current_->FireTime));
}

void LocalNotificationManager::OnAppPause(bool paused) {
  if (!paused) return reminder_.Cancel();
  if (sendNotification) SendEngageNotification();
}

void LocalNotificationManager::OnAppQuit() {
  // A pause before quitting may already have scheduled the reminder, so it is withdrawn first to
  // avoid two.
  reminder_.Cancel();
  if (sendNotification) SendEngageNotification();
}

void LocalNotificationManager::SendEngageNotification() {
  const NotificationData& data = *current_;
  // A FireTime of 1.5 gives 90 minutes; zero, negative and NaN values give no delay, and anything
  // above 876000 hours is cut to that.
  const std::chrono::duration<double, std::ratio<3600>> hours(
      data.FireTime > 0 ? std::min(data.FireTime, kMostHours) : 0);
  reminder_.Schedule(data.Title.value_or(""), data.Text.value_or(""), data.LargeIcon.value_or(""),
                     std::chrono::round<Date::duration>(hours));
}

}  // namespace kelvor::StandaloneFeatrues
