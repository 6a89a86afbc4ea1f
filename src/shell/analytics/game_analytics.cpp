/*
 * Asks for the dependency check when the component wakes, then turns the app's reports into
 * service events. The answer arrives on a worker thread and sets a flag in the app-wide State;
 * LogEvents and LogEvent test it on each call and drop the event while it is false. Two clocks
 * feed the session times: one runs from OnStart, is saved on pause and quit and is reported by the
 * next start, the other covers a game's scenes and is read by CalculateAndSendStreamTime.
 */
#include "shell/analytics/game_analytics.h"

#include "platform/engine/host/application.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/time/clock.h"
#include "platform/engine/values/number_text.h"
#include "platform/storage/preferences.h"
#include "shell/analytics/dependency_check.h"

namespace kelvor::DurvKit::Analytics {
namespace {

using Counter = AnalyticsEventsCounter;

constexpr float kStartEventDelay = 5;

struct State : AppState {
  std::string StreamPrefix;
  std::string StreamGameId;
  double StreamTimeStart = 0;
  // Atomic because the worker thread of the dependency check writes it while the main thread may
  // be reading it.
  std::atomic<bool> isFirebaseAvailable = false;
  bool isAnalyticsEnabled = false;
};

// The cast drops the fraction, so 95.9 seconds count as 95.
int WholeSecondsSince(double gameClock) { return static_cast<int>(Use<Clock>().Time() - gameClock); }

}  // namespace

void GameAnalytics::OnWake() {
  Use<State>().isAnalyticsEnabled = true;
  // An instance that fails to claim the place returns before the check, so it adds no push
  // handlers.
  if (!ClaimInstance()) return node().Destroy();
  CheckFirebase();
}

void GameAnalytics::CheckFirebase() {
  // The answer comes on a worker thread, which cannot look these up.
  State& state = Use<State>();
  AnalyticsService& service = Use<AnalyticsService>();
  PushMessaging& push = Use<PushMessaging>();
  const auto onChecked = [this, &state, &service, &push](DependencyStatus status) {
    if (!DependenciesResolved(status)) return;
    Log::Info("MORLA:: FIREBASE APP INITIALIZED");
    state.isFirebaseAvailable = true;
    // The handlers hold a bare `this`, so they are tied to listener_, whose callbacks OnDestroy
    // ends.
    push.OnTokenReceived.Add(listener_, std::bind_front(&GameAnalytics::OnTokenReceived, this));
    push.OnMessageReceived.Add(listener_, std::bind_front(&GameAnalytics::OnMessageReceived, this));
    service.SetUserId(service.DeviceId());
  };
  service.CheckDependencies({listener_, onChecked});
}

void GameAnalytics::OnTokenReceived(const std::string&) { Log::Info("Received a registration token"); }

void GameAnalytics::OnMessageReceived(const PushMessage& message) {
  Log::Info("Received new message from :: {}", message.from);
}

void GameAnalytics::OnStart() {
  if (instance() != this) return;
  // Read at the start, before a pause or quit in this run overwrites it with the new session's
  // length.
  const int lastSession = Use<Preferences>().GetInt(DURV_STREAM_TIME);
  if (lastSession > 0) LogEvents(true, Counter::SESSION_TIME, 1, "DURV", std::to_string(lastSession));
  DURVStartTime = Use<Clock>().Time();
  Delay(kStartEventDelay, [this] { SendStartEvent(); });
}

void GameAnalytics::SendStartEvent() {
  const bool isNew = RecordFirstRun(GameConstants::INSTALL_TIME_KEY);
  LogEvents(true, Counter::USER_LOAD, 1,
            isNew ? AnalyticsEventsExtras::USER_NEW : AnalyticsEventsExtras::USER_OLD,
            Use<Application>().version, Use<AnalyticsService>().DeviceId());
  Log::Info("Sending user_mode Event >>>>>>>>>>>>>>>");
}

// Each save replaces the last with the whole time since OnStart: pauses at 60 and 100 seconds
// leave 100, not 160.
void GameAnalytics::CalculateAndSetDURVStreamTime() {
  Use<Preferences>().SetInt(DURV_STREAM_TIME, WholeSecondsSince(DURVStartTime));
}

void GameAnalytics::SetPendingStreamFor(std::string prefixName, std::string gameID) {
  Use<State>().StreamPrefix = std::move(prefixName);
  Use<State>().StreamGameId = std::move(gameID);
}

void GameAnalytics::CalculateAndSendStreamTime() {
  const State& state = Use<State>();
  if (!state.StreamPrefix.empty()) {
    LogEvents(true, Counter::SESSION_TIME, 1, state.StreamPrefix,
              std::to_string(WholeSecondsSince(state.StreamTimeStart)));
    Log::Info("Sending Session Time for {}", state.StreamPrefix);
  }
  // With the prefix empty, another call sends nothing until SetPendingStreamFor names a game
  // again.
  SetPendingStreamFor("", "");
}

double GameAnalytics::StreamStartTime() { return Use<State>().StreamTimeStart; }

void GameAnalytics::SetStreamStartTime(double gameClock) { Use<State>().StreamTimeStart = gameClock; }

void GameAnalytics::DisableAnalytics() { Use<State>().isAnalyticsEnabled = false; }

bool GameAnalytics::IsFirebaseEnabled() {
  if (!Use<State>().isAnalyticsEnabled) {
    Log::Warning("Analtyics is disabled.");
    return false;
  }
  const bool available = Use<State>().isFirebaseAvailable;
  if (!available) Log::Error("NULL: Firebase is not initialized.");
  return available;
}

// The kit never starts the social network's analytics.
bool GameAnalytics::IsFacebookEnabled() {
  if (Use<State>().isAnalyticsEnabled) {
    Log::Error("NULL:: Facebook is not initialized");
  } else {
    Log::Warning("Analytics is diabled");
  }
  return false;
}

void GameAnalytics::LogEvents(bool, std::string_view _counter, int, std::string_view _kingdom,
                              std::string_view _phylum, std::string_view _class, std::string_view,
                              std::string_view, bool) {
  if (!IsFirebaseEnabled()) return;
  const std::string name = fmt::format("{}_{}", _kingdom, _counter);
  // A session time has its seconds in _phylum and is dropped if they do not parse: kingdom "DURV"
  // with "95" sends time = 95. Starts and ends have the level in _class, and a text that does not
  // parse, as for a game without levels, goes out as -1.
  if (_counter == Counter::SESSION_TIME) {
    if (const auto seconds = ParseNumber<int>(_phylum)) LogEvent(name, "time", *seconds);
  } else if (_counter == Counter::GAME_START || _counter == Counter::GAME_END) {
    LogEvent(name, "level", ParseNumber<int>(_class).value_or(-1));
  }
}

void GameAnalytics::LogEvent(const std::string& _eventName, const std::string& _param1Name, int _param1Value,
                             const std::string& _param2Name, int _param2Value) {
  if (!IsFirebaseEnabled() || _param1Name.empty()) return;
  EventParameters parameters{{_param1Name, _param1Value}};
  if (!_param2Name.empty()) parameters.push_back({_param2Name, _param2Value});
  Use<AnalyticsService>().LogEvent(_eventName, parameters);
}

}  // namespace kelvor::DurvKit::Analytics
