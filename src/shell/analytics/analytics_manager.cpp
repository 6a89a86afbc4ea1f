/*
 * Starts two analytics services after a delay and passes events to those that are ready. Init
 * records the first run and schedules both starts; each start sets its own ready flag, at once or
 * from a callback, and Send checks the two flags separately. Send keeps nothing for later: a
 * service that is not ready misses the event.
 */
#include "shell/analytics/analytics_manager.h"

#include "platform/services/social_network.h"
#include "shell/analytics/dependency_check.h"

namespace kelvor::StandaloneFeatrues {
namespace {

constexpr float kAnalyticsStartDelay = 3;
constexpr float kSocialStartDelay = 5;

}  // namespace

void AnalyticsManager::Init() {
  // Uses the same key from which LogDayEvents later works out the day.
  RecordFirstRun(INSTALL_TIME_KEY);
  Delay(kAnalyticsStartDelay, [this] { FirebeseAnalyticsInit(); });
  Delay(kSocialStartDelay, [this] { FacebookAnalyticsInit(); });
}

void AnalyticsManager::FirebeseAnalyticsInit() {
  const auto onChecked = [this](DependencyStatus status) {
    // The flag changes only when the check reports back, and a status that does not resolve leaves
    // the service switched off.
    isFirebeseAnalyticsReady = DependenciesResolved(status);
    if (isFirebeseAnalyticsReady) Log::Info("FIREBASE ANALYTICS INITIALIZED");
  };
  Use<AnalyticsService>().CheckDependencies({listener_, onChecked});
}

void AnalyticsManager::FacebookAnalyticsInit() {
  Log::Info("FacebookAnalyticsInit");
  SocialNetwork& social = Use<SocialNetwork>();
  if (social.IsInitialized()) {
    Log::Info("FACEBOOK IS ALREADY INITIALIZED.");
    social.ActivateApp();
  } else {
    const auto onInitialized = [this, &social] {
      Log::Info("FACEBOOK IS INITIALIZED.");
      social.ActivateApp();
      // Needed for an initialisation that ends after this method has returned, when the assignment
      // at its end has already stored false.
      isFacebookAnalyticsReady = social.IsInitialized();
    };
    social.Initialize({this, onInitialized}, {});
  }
  // Covers a service that was ready beforehand or became so inside the call.
  isFacebookAnalyticsReady = social.IsInitialized();
}

// Only the name is passed on; the other eight arguments are accepted and ignored.
void AnalyticsManager::LogEvents(const std::string& _eventName, std::string_view, int, std::string_view,
                                 std::string_view, std::string_view, std::string_view, std::string_view,
                                 bool) {
  LogEvent(_eventName);
}

void AnalyticsManager::Send(const std::string& name, const EventParameters& parameters) {
  if (isFirebeseAnalyticsReady) Use<AnalyticsService>().LogEvent(name, parameters);
  if (isFacebookAnalyticsReady) Use<SocialNetwork>().LogAppEvent(name, parameters);
}

void AnalyticsManager::SendStartEvent() {
  LogEvent("app_open");
  LogDayEvents();
}

void AnalyticsManager::LogDayEvents() {
  const auto day = AdvanceDayMark(INSTALL_TIME_KEY);
  // No day to report means no event. Day 3 is logged as "d3".
  if (!day) return;
  LogEvent(fmt::format("d{}", *day));
  Log::Info("event_name :: d{}", *day);
}

}  // namespace kelvor::StandaloneFeatrues
