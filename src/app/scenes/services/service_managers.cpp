/*
 * Adds the service components of the persistent scene under two zero-sized nodes: one for the
 * kit's analytics, adverts, data and reminders, the other for the features hub. Addresses, keys
 * and advert units come from Configuration. The hub also gets references to the managers beside it
 * and to its update pop-up.
 */
#include "app/configuration.h"
#include "app/scenes/services/services.h"
#include "app/theme/widgets.h"
#include "cardkit/reminders/pull_notify_manager.h"
#include "shell/ads/kit_ad_manager.h"
#include "shell/analytics/game_analytics.h"
#include "shell/data_store/data_manager.h"
#include "shell/engagement/local_notification_manager.h"
#include "shell/features/app_update_manager.h"
#include "shell/features/cross_promotion_manager.h"
#include "shell/features/saf_pop_up.h"

namespace kelvor::scenes {
namespace {

// An update that cannot be cancelled must lie over the login panel and every dialog.
constexpr int kUpdateOrder = 50;

// A unit missing from the configuration keeps the id the manager already has. With only a banner
// configured, the banner's id is replaced and the other two stay. The new set is complete before
// it is assigned, so reading the old ids here is sound.
void SetLiveUnits(AdManagerBase& manager, const Configuration::AdUnits& units) {
  AdUnitIds& ids = manager.liveUnitIds;
  ids = {units.banner.value_or(ids.banner), units.interstitial.value_or(ids.interstitial),
         units.rewarded.value_or(ids.rewarded)};
}

void AddFeaturesHub(Node& root, const Configuration& configuration) {
  using namespace StandaloneFeatrues;
  Node& node = root.AddChild("features hub").Sized(0, 0);
  auto& hub = node.Add<SAFManager>();
  hub.dataUrl = configuration.Resolve(configuration.featuresUrl);
  hub.ironsourceAppKey = configuration.mediationAppKey;
  hub.AdManager = node.Add<AdManager>();
  SetLiveUnits(*hub.AdManager, configuration.hubAdUnits);
  hub.AnalyticsManager = node.Add<AnalyticsManager>();
  hub.UpdateManager = node.Add<AppUpdateManager>();
  hub.CrosspromoManager = node.Add<CrossPromotionManager>();
  hub.NotificationManager = node.Add<LocalNotificationManager>();
  // One icon serves as the default for both updates and promotions. The promotion manager must be
  // set before this line, which writes through it.
  hub.defaultUpdateIconSprite = hub.CrosspromoManager->defaultPromoSprite = Art("app_icon");
  hub.appUpdatePopup = AddHubPopUp(theme::AddLayer(root, "update layer", SortingLayer::Dialog, kUpdateOrder),
                                   "update prompt", "UPDATE");
}

}  // namespace

void AddServiceManagers(Node& root) {
  const Configuration& configuration = Use<Configuration>();
  Node& kit = root.AddChild("kit services").Sized(0, 0);
  kit.Add<DurvKit::Analytics::GameAnalytics>();
  // The kit and the hub each have an advert manager of their own, with separate units in the
  // configuration.
  SetLiveUnits(kit.Add<DurvKit::AdsSystem::AdManager>(), configuration.kitAdUnits);
  kit.Add<DurvKit::GameManagementSystem::DataManager>();
  kit.Add<PullNotifyManager>().m_NotificationInfos = {
      {"Your table is waiting", "The cards are shuffled. Come and make a line!"},
      {"Three of a kind?", "A trio scores 100. See if today is your day."},
      {"Time for a rematch", "Your opponent thinks you got lucky last time."},
  };
  AddFeaturesHub(root, configuration);
}

}  // namespace kelvor::scenes
