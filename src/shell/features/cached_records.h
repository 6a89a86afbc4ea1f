// What the hub's sub-managers keep between runs. The class, library and member names are part of the files.
#pragma once

#include <optional>
#include <string>

#include "platform/storage/nrbf/nrbf.h"

namespace kelvor::StandaloneFeatrues {

struct AppUpdateData {
  static constexpr nrbf::ClassName kClass{"StandaloneFeatrues.AppUpdateData", "standalonefeat"};

  std::optional<std::string> Title, Text;
  float Version = 0;
  std::optional<std::string> ImageUrl, AppUrl;
  bool cancelable = false;
  bool showImmidiate = false;
  // Showings allowed. SAFManager counts down its own copy, so this stays as the server sent it.
  int appearCountPerUser = 0;
  std::optional<nrbf::Bytes> ImageBytes;  // PNG

  // Reader and writer share this one list. The strings, not the C++ names, go into the file, so a
  // member may be renamed here while its string must stay.
  void Fields(auto& field) {
    field("Title", Title)("Text", Text)("Version", Version)("ImageUrl", ImageUrl)("AppUrl", AppUrl);
    field("cancelable", cancelable)("showImmidiate", showImmidiate)("appearCountPerUser", appearCountPerUser);
    field("ImageBytes", ImageBytes);
  }
  bool operator==(const AppUpdateData&) const = default;
};

struct CrossPromotionData {
  static constexpr nrbf::ClassName kClass{"StandaloneFeatrues.CrossPromotionData", "standalonefeat"};

  std::optional<std::string> Title, Text, ImageUrl, AppUrl;
  int appearCountPerUser = 0;
  std::optional<nrbf::Bytes> ImageBytes;  // PNG

  void Fields(auto& field) {
    field("Title", Title)("Text", Text)("ImageUrl", ImageUrl)("AppUrl", AppUrl);
    field("appearCountPerUser", appearCountPerUser)("ImageBytes", ImageBytes);
  }
  bool operator==(const CrossPromotionData&) const = default;
};

// Has no ImageUrl or ImageBytes, so CachedFeature's LoadPicture cannot be used with it.
struct NotificationData {
  static constexpr nrbf::ClassName kClass{"StandaloneFeatrues.NotificationData", "standalonefeat"};

  // LocalNotificationManager fills the members by position, and these three share a type, so a
  // reorder would still compile and silently swap the texts.
  std::optional<std::string> Title, Text, LargeIcon;
  double FireTime = 0;  // hours from the moment of scheduling

  void Fields(auto& field) {
    field("Title", Title)("Text", Text)("LargeIcon", LargeIcon)("FireTime", FireTime);
  }
  bool operator==(const NotificationData&) const = default;
};

}  // namespace kelvor::StandaloneFeatrues
