/*
 * Plays events into the kit's and the hub's analytics and compares what the fake services
 * recorded. The fakes are provided while the fixture is built, so a test can set a preference, a
 * delay or a failing status first and start the component afterwards. Waiting then moves the time
 * on which readiness, session length and install time depend.
 */
#include <gmock/gmock.h>

#include "platform/storage/preferences.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/analytics/game_analytics.h"
#include "support/bench/bench.h"
#include "support/services/fake_services.h"

namespace kelvor {
namespace {

using DurvKit::Analytics::GameAnalytics;
using StandaloneFeatrues::AnalyticsManager;
using testing::ElementsAre;
using testing::IsEmpty;

class Analytics : public test::Bench {
 protected:
  void StartKit() {
    Open([](Node& root) { root.AddChild("analytics").Add<GameAnalytics>(); });
  }
  AnalyticsManager& StartHub() {
    auto& hub = Open([](Node& root) { root.Add<AnalyticsManager>(); }).Require<AnalyticsManager>();
    hub.Init();
    return hub;
  }

  test::FakeAnalytics& service = Provide<AnalyticsService, test::FakeAnalytics>();
  test::FakeSocialNetwork& social = Provide<SocialNetwork, test::FakeSocialNetwork>();
};

TEST_F(Analytics, TheKitReportsTheLastSessionAndFiltersCounters) {
  // The kit reports this stored value as it starts, so it has to be there before StartKit.
  Use<Preferences>().SetInt("DURV_STREAM", 42);
  StartKit();
  // Of these four counters two become events: "7" gives level=7 and "seven", which is no number,
  // gives level=-1. The session_time and ads counters leave none.
  GameAnalytics::LogEvents(true, "game_end", 1, "k", "1p", "7");
  GameAnalytics::LogEvents(true, "game_start", 1, "k", "1p", "seven");
  GameAnalytics::LogEvents(true, "session_time", 1, "k", "");
  GameAnalytics::LogEvents(true, "ads", 1, "k", "ad_load", "banner");
  GameAnalytics::LogEvent("two", "a", 1, "b", 2);
  // An empty parameter name drops the whole event, although b=2 is well formed.
  GameAnalytics::LogEvent("none", "", 1, "b", 2);
  GameAnalytics::DisableAnalytics();
  GameAnalytics::LogEvent("late", "a", 1);
  EXPECT_THAT(service.events, ElementsAre("DURV_session_time time=42", "k_game_end level=7",
                                          "k_game_start level=-1", "two a=1 b=2"));
  EXPECT_EQ(service.userId, "device-1");

  Use<PushMessaging>().OnTokenReceived.Raise("secret");
  EXPECT_EQ(log.Count("registration token"), 1);
  EXPECT_EQ(log.Count("secret"), 0);

  // The half second keeps the checks off a boundary: both the install time and the saved session
  // count 5 whole seconds.
  app.Wait(5.5);
  EXPECT_EQ(Use<Preferences>().GetString("install_time_key"), "01/01/2025 12:00:05");
  app.Pause();
  EXPECT_EQ(Use<Preferences>().GetInt("DURV_STREAM"), 5);
}

TEST_F(Analytics, TheKitDropsWhatComesBeforeASlowCheck) {
  Use<Preferences>().SetInt("DURV_STREAM", 42);
  // Events that the kit sends on starting are not kept for later: a second on, the check is done,
  // and the list is still empty.
  service.delaySeconds = 1;
  StartKit();
  app.Wait(2);
  EXPECT_THAT(service.events, IsEmpty());
  EXPECT_EQ(log.Count("NULL: Firebase is not initialized."), 1);
}

TEST_F(Analytics, TheHubServesEachServiceOnceItIsReady) {
  AnalyticsManager& hub = StartHub();
  // The waits add up, so the analytics service gets its first event at 4 s and the social network
  // at 6 s.
  for (const char* name : {"at 2 s", "at 4 s", "at 6 s"}) {
    app.Wait(2);
    hub.LogEvent(name, "n", 1);
  }
  EXPECT_THAT(service.events, ElementsAre("at 4 s n=1", "at 6 s n=1"));
  EXPECT_THAT(social.events, ElementsAre("at 6 s n=1"));
}

TEST_F(Analytics, AFailedCheckLeavesTheHubTheSocialNetworkAndEachDayMarkGoesOutOnce) {
  service.status = DependencyStatus::UnavailableMissing;
  AnalyticsManager& hub = StartHub();
  app.Wait(6);
  const Date installed = Use<Clock>().Now();
  // Hours count from the installation, not from the previous step. 7 is too early, 40 gives d2, 41
  // repeats that day, 180 falls between the marks, 330 gives d14 and 331 repeats it.
  for (const int hours : {7, 40, 41, 180, 330, 331}) {
    Use<Clock>().SetDate(installed + std::chrono::hours(hours));
    hub.LogDayEvents();
  }
  EXPECT_THAT(social.events, ElementsAre("d2", "d14"));
  EXPECT_THAT(service.events, IsEmpty());
  EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies: UnavailableMissing"), 1);
}

TEST(DayMarks, BeginAtTheEighthHour) {
  // A day runs from hour 8 for 24 hours: 31 is still day 1 and 32 is day 2. Each pair of hours
  // sits on both sides of an edge, and -1 means no mark.
  const std::pair<int, int> cases[] = {{7, -1},   {8, 1},    {31, 1},   {32, 2},   {175, 7},
                                       {176, -1}, {319, -1}, {320, 14}, {343, 14}, {344, -1}};
  for (const auto& [hours, day] : cases) EXPECT_EQ(DayMarkOf(hours), day) << hours;
}

}  // namespace
}  // namespace kelvor
