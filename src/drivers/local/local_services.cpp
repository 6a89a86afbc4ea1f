/*
 * Registers a driver for each outside service interface, handing the delivery mode and the three
 * addresses to the drivers that take them.
 */
#include "drivers/local/local_services.h"

#include "drivers/local/ads/house_ad_network.h"
#include "drivers/local/backend/local_game_backend.h"
#include "drivers/local/journals/file_analytics.h"
#include "drivers/local/journals/file_notifications.h"
#include "drivers/local/journals/push_inbox.h"
#include "drivers/local/remote/server_values.h"
#include "drivers/local/social/local_social_network.h"

namespace kelvor {

void ProvideLocalServices(const LocalServiceOptions& options) {
  // PushInbox posts its token and its messages through this Courier.
  Provide<Courier>(options.delivery);
  Provide<AdNetwork, HouseAdNetwork>();
  Provide<AnalyticsService, FileAnalytics>();
  Provide<PushMessaging, PushInbox>();
  Provide<SocialNetwork, LocalSocialNetwork>(options.facesUrl);
  Provide<GameBackend, LocalGameBackend>();
  // The constructor of ServerSettings already uses the HttpClient, which therefore has to be
  // provided earlier.
  Provide<RemoteSettings, ServerSettings>(options.settingsUrl);
  Provide<RemoteConfig, ServerConfig>(options.configUrl);
  Provide<LocalNotifications, FileNotifications>();
}

}  // namespace kelvor
