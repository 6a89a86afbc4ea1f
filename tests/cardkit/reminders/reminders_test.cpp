/*
 * Checks when a reminder is scheduled on leaving the app, when it is withdrawn on return, and when
 * a published version raises an update message. The reminder tests share a fake notification
 * service: they pause, resume or quit the app and then read what is pending. The update test keeps
 * one scene open and feeds it pairs of versions.
 */
#include <gmock/gmock.h>

#include "cardkit/reminders/pull_notify_manager.h"
#include "cardkit/reminders/update_checker.h"
#include "platform/engine/host/application.h"
#include "shell/engagement/local_notification_manager.h"
#include "support/bench/bench.h"
#include "support/services/fake_services.h"

namespace kelvor {
namespace {

using namespace std::chrono_literals;

class Reminders : public test::Bench {
 protected:
  const Notification& TheOnePending() {
    EXPECT_EQ(service.pending.size(), 1u);
    // EXPECT_EQ does not end the test, so this runs even with nothing pending; at(0) then throws
    // instead of reading the key of a missing entry.
    return service.pending.at(service.pending.empty() ? 0 : service.pending.begin()->first);
  }

  test::FakeNotifications& service = Provide<LocalNotifications, test::FakeNotifications>();
};

TEST_F(Reminders, LeavingSchedulesOneAndReturningCancelsIt) {
  // Sent before the scene opens. TheOnePending insists on a single entry, so this one must not
  // last until the pause.
  service.Send({"of an earlier run"}, "notify_engage");
  Open([](Node& root) { root.Add<PullNotifyManager>().m_NotificationInfos = {{"Come back", "Please"}}; });
  EXPECT_EQ(service.channels.at(0).id, "notify_engage");
  Use<Application>().isDevelopmentBuild = true;
  app.Pause();
  EXPECT_EQ(TheOnePending().fireTime, Use<Clock>().Now() + 1min);
  EXPECT_THAT(TheOnePending().largeIcon, testing::MatchesRegex("char_[0-5]"));
  app.Resume();
  EXPECT_TRUE(service.pending.empty());

  Use<Application>().isDevelopmentBuild = false;
  app.Pause();
  // Quitting comes on top of the pause and must not schedule a second reminder.
  app.engine().Quit();
  EXPECT_EQ(TheOnePending().fireTime, Use<Clock>().Now() + 12h);
}

TEST_F(Reminders, TheHubsIsSilentUntilItHasASectionOrACachedOne) {
  using StandaloneFeatrues::LocalNotificationManager;
  const auto build = [this](Node& root) {
    root.Add<LocalNotificationManager>().SessionDataLocation = data / "cached";
  };
  auto& first = Open(build, "first").Require<LocalNotificationManager>();
  first.SetNotification(nullptr);
  app.Pause();
  EXPECT_TRUE(service.pending.empty());
  app.Resume();

  const StandaloneFeatrues::NotificationInfo section{"Come back", "Please", "char_3", 24};
  first.SetNotification(&section);
  first.DestroyImmediate();
  // With no section of its own, the second manager takes title and hours from what the first one
  // cached.
  Open(build, "second").Require<LocalNotificationManager>().SetNotification(nullptr);
  app.Pause();
  EXPECT_EQ(TheOnePending().title, "Come back");
  EXPECT_EQ(TheOnePending().fireTime, Use<Clock>().Now() + 24h);
  app.Resume();
  EXPECT_TRUE(service.pending.empty());
}

TEST_F(Reminders, OnlyANewerPublishedVersionRaisesItsMessage) {
  // Parts compare as numbers: 1.10 is above 1.9, though text order says the reverse.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"1.2", "1.3", true},  {"1.2", "1.2.1", true}, {"1.2.1", "1.2", false}, {"1.10", "1.9", false},
      {"2.0", "1.9", false}, {"1.2", "1.2", false},  {"1.2", "1.3b", false},  {"1.x", "2", false}};
  std::string raised;
  UpdateChecker::OnNewUpdateAvaiable().Add(&lifetime, [&](const std::string& message) { raised = message; });
  Node& root = Open([](Node&) {});
  for (const auto& [build, remote, newer] : cases) {
    raised.clear();
    Use<Application>().version = build;
    Use<RemoteSettings>().Update({{"game_version", remote}, {"update_message", "Update!"}});
    root.Add<UpdateChecker>();
    app.Step();
    EXPECT_EQ(raised, newer ? "Update!" : "") << build << " against " << remote;
  }
  // One error each for 1.3b and 1.x, the rows with a letter.
  EXPECT_EQ(log.Count("Version code parsing error!"), 2);
}

}  // namespace
}  // namespace kelvor
