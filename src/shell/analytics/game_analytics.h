// The app kit's link to the analytics service: its dependency check, the session clocks and the filter that
// lets only session times, game starts and game ends out. The static operations are for the main thread.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"
#include "platform/services/push_messaging.h"
#include "shell/analytics/analytics_events.h"
#include "shell/analytics/install_age.h"

namespace kelvor::DurvKit::Analytics {

class GameAnalytics final : public Component, public SingleInstance<GameAnalytics> {
 public:
  static constexpr const char* DAY_COUNT_EVENT_NAME = kDayMarkKey;
  static constexpr const char* DURV_STREAM_TIME = "DURV_STREAM";
  static constexpr const char* APPSFLYER_KEY = "";

  // Sends at most one event, chosen by the counter and named after the kingdom. Nothing is kept for later.
  static void LogEvents(bool isRegularEvent, std::string_view _counter, int _count, std::string_view _kingdom,
                        std::string_view _phylum = {}, std::string_view _class = {},
                        std::string_view _family = {}, std::string_view _genus = {},
                        bool _dispatchImmediate = false);
  static void LogEvent(const std::string& _eventName, const std::string& _param1Name, int _param1Value,
                       const std::string& _param2Name = {}, int _param2Value = 0);
  static void LogLevelData(int /*levelNum*/) {}
  static void DisableAnalytics();
  // Both log why not.
  static bool IsFirebaseEnabled();
  static bool IsFacebookEnabled();

  // The time spent in one game's scenes.
  static void SetPendingStreamFor(std::string prefixName, std::string gameID);
  static void CalculateAndSendStreamTime();
  static double StreamStartTime();
  static void SetStreamStartTime(double gameClock);

  void SetSDKpid(std::string_view /*id*/) { IsPIDSet = true; }
  void CheckFacebook() {}
  // Moves the stored day mark on; unlike the hub's twin it sends nothing.
  void LogDayEvents() { AdvanceDayMark(GameConstants::INSTALL_TIME_KEY); }
  static int GetEventMargin(int _hours) { return DayMarkOf(_hours); }

  // On the push service's thread.
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const PushMessage& message);

  bool IsPIDSet = false;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override { listener_.EndCallbacks(); }
  void OnAppPause(bool) override { CalculateAndSetDURVStreamTime(); }
  void OnAppQuit() override { CalculateAndSetDURVStreamTime(); }

  void CheckFirebase();
  void SendStartEvent();
  void CalculateAndSetDURVStreamTime();

  double DURVStartTime = 0;
  SharedOwner listener_;
};

}  // namespace kelvor::DurvKit::Analytics
