// The remote features record, as the server publishes it in JSON.
#pragma once

#include <optional>
#include <string>

#include "platform/storage/json_record.h"

namespace kelvor::StandaloneFeatrues {

// Dispatch treats this section as absent when appStoreURL has no value; an empty string still
// counts as present.
struct CrossPromoInfo {
  std::optional<std::string> title, message, imageURL, appStoreURL;
  int appearCountPerUser = 0;

  void Fields(JsonFields& field) {
    field("title", title)("message", message)("imageURL", imageURL)("appStoreURL", appStoreURL);
    field("appearCountPerUser", appearCountPerUser);
  }
};

struct AppUpdateInfo {
  std::optional<std::string> title, message;
  // Compared with the first two parts of the app's version, as in 1.2 for "1.2.3".
  float version = 0;
  bool cancelable = false;
  bool showImmidiate = false;
  std::optional<std::string> imageURL, appStoreURL;
  int appearCountPerUser = 0;

  void Fields(JsonFields& field) {
    field("title", title)("message", message)("version", version)("cancelable", cancelable);
    field("showImmidiate", showImmidiate)("imageURL", imageURL)("appStoreURL", appStoreURL);
    field("appearCountPerUser", appearCountPerUser);
  }
};

// Has no store link, so Dispatch goes by title instead.
struct NotificationInfo {
  std::optional<std::string> title, message, largeIcon;
  double fireTime = 0;  // hours

  void Fields(JsonFields& field) {
    field("title", title)("message", message)("largeIcon", largeIcon)("fireTime", fireTime);
  }
};

// A default-built one has no links and no title, so Dispatch reports all three sections as absent;
// a failed request is handled that way.
struct JsonData {
  CrossPromoInfo cross_promo_info;
  AppUpdateInfo app_update_info;
  NotificationInfo notification_info;

  void Fields(JsonFields& field) {
    field("cross_promo_info", cross_promo_info)("app_update_info", app_update_info);
    field("notification_info", notification_info);
  }
};

}  // namespace kelvor::StandaloneFeatrues
