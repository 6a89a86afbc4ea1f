// Carries the app's own analytics events to the analytics service and to the social network. An event sent
// before a service is ready is lost to that service. Reached as SAFManager::instance()->AnalyticsManager.
#pragma once

#include <atomic>
#include <string>

#include "platform/engine/scene/component.h"
#include "platform/services/analytics_service.h"
#include "shell/analytics/install_age.h"

namespace kelvor::StandaloneFeatrues {

class AnalyticsManager final : public Component {
 public:
  static constexpr const char* DAY_COUNT_EVENT_NAME = kDayMarkKey;

  std::string INSTALL_TIME_KEY = "app_install_time";

  void Init();

  // Sends the name alone.
  void LogEvents(const std::string& _eventName, std::string_view _counter = {}, int _increment = 0,
                 std::string_view _kingdom = {}, std::string_view _phylum = {}, std::string_view _classs = {},
                 std::string_view _family = {}, std::string_view _genus = {},
                 bool _dispatchImmediate = false);
  void LogEvent(const std::string& _eventName) { Send(_eventName, {}); }
  void LogEvent(const std::string& _eventName, const std::string& _paramName, int _paramValue) {
    Send(_eventName, {{_paramName, _paramValue}});
  }
  void EventTestButton() { LogEvent("test"); }

  void SendStartEvent();
  void LogDayEvents();
  static int GetEventMargin(int _hours) { return DayMarkOf(_hours); }

 private:
  void FirebeseAnalyticsInit();
  void FacebookAnalyticsInit();
  void Send(const std::string& name, const EventParameters& parameters);

  std::atomic<bool> isFirebeseAnalyticsReady = false;
  bool isFacebookAnalyticsReady = false;
  SharedOwner listener_;
};

}  // namespace kelvor::StandaloneFeatrues
