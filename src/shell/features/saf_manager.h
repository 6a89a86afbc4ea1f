// The features hub: it outlives every scene, starts its sub-managers and hands them their sections of the
// remote features record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"
#include "platform/graphics/picture.h"
#include "shell/ads/hub_ad_manager.h"
#include "shell/analytics/analytics_manager.h"

namespace kelvor {
class SAFPopUp;
}

namespace kelvor::StandaloneFeatrues {

class AppUpdateManager;
class CrossPromotionManager;
class LocalNotificationManager;
struct AppUpdateInfo;
struct CrossPromoInfo;
struct JsonData;
struct NotificationInfo;

class SAFManager final : public Component, public SingleInstance<SAFManager> {
 public:
  std::string dataUrl;
  // Seconds, for the record and for every picture of the sub-managers.
  int requestTimeout = 3;
  // How the names of the cache files begin.
  std::string SavedFileName = "orvo";
  // One that is not set is passed over.
  Ref<StandaloneFeatrues::AdManager> AdManager;
  Ref<StandaloneFeatrues::AnalyticsManager> AnalyticsManager;
  Ref<AppUpdateManager> UpdateManager;
  Ref<CrossPromotionManager> CrosspromoManager;
  Ref<LocalNotificationManager> NotificationManager;
  std::string ironsourceAppKey;
  std::vector<std::string> scenesToHideBannerAdFrom;
  Sprite defaultUpdateIconSprite;
  Ref<SAFPopUp> appUpdatePopup;

  // How many more times each may show in this run.
  int CrossPromoShowCount = 10;
  int UpdatePopupShowCount = 2;

  // Each is told its section, or null where the record brings none.
  static Event<const CrossPromoInfo*>& CrossPromotionData();
  static Event<const AppUpdateInfo*>& AppUpdateData();
  static Event<const NotificationInfo*>& NotificationData();

  void InitializeData();
  // Hands over the picture's PNG encoding, or none.
  void GetImageBytes(std::string uri, Callback<std::optional<std::string>> callback);

 private:
  void OnWake() override;
  void OnStart() override;

  // Hands over the record, or null where the fetch failed; nothing at all where the answer is no record.
  void GetData(std::function<void(const JsonData*)> callback);
  void Dispatch(const JsonData& record);
};

}  // namespace kelvor::StandaloneFeatrues
