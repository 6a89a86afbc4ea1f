// Outside services that note what they are asked, and answer what and when the test says. Each is installed
// like Provide<SocialNetwork, test::FakeSocialNetwork>(). PushMessaging and RemoteSettings need no double:
// raise the one's events and Update the other.
#pragma once

#include <map>

#include "platform/services/local_notifications.h"
#include "platform/services/remote_config.h"
#include "platform/services/social_network.h"

namespace kelvor::test {

// The queue of answers that the fakes share. A fake calls Later when it is asked something and
// AnswerDue from its Pump. Answers may hold a pointer to the fake, which is sound because the
// queue is part of it: those still waiting are dropped with it, without being run.
class DelayedAnswers {
 public:
  // Of real time. An answer never comes before the next frame.
  double delaySeconds = 0;

 protected:
  // The due time is fixed here. At 10 seconds with a delay of 0.5 it is 10.5, even if the delay is
  // changed afterwards.
  void Later(Action answer) { waiting_.emplace(Use<Clock>().RealTime() + delaySeconds, std::move(answer)); }
  void AnswerDue();

 private:
  // Sorted by due time, so an answer with a shorter delay can overtake an earlier one. Answers due
  // at the same time keep the order in which they were queued.
  std::multimap<double, Action> waiting_;
};

// "name", "name time=3" or "name a=1 b=2".
std::string DescribeEvent(const std::string& name, const EventParameters& parameters);

class FakeAnalytics final : public AnalyticsService, public DelayedAnswers {
 public:
  DependencyStatus status = DependencyStatus::Available;
  std::string userId;
  std::vector<std::string> events;

  void CheckDependencies(SharedCallback<DependencyStatus> done) override {
    // The status is read when the answer is due, so a test can change it while the check is
    // pending.
    Later([this, done] { done(status); });
  }
  std::string DeviceId() const override { return "device-1"; }
  void SetUserId(const std::string& id) override { userId = id; }
  void LogEvent(const std::string& name, const EventParameters& parameters) override {
    // Noted whatever `status` is, so a test can see whether the app logs before its check has been
    // answered.
    events.push_back(DescribeEvent(name, parameters));
  }
  void Pump() override;
};

// A successful login sets `loggedIn`, and the token and its account can be had only while that
// holds. LogOut takes effect at once, without a queued answer.
class FakeSocialNetwork final : public SocialNetwork, public DelayedAnswers {
 public:
  // When false, Initialize still calls back, but `initialized` stays false.
  bool canInitialize = true;
  // A login succeeds unless this is cancelled or has an error.
  SocialLoginResult loginResult;
  GraphResult graphResult{
      R"({"id":"42","name":"Ada","picture":{"data":{"url":"http://127.0.0.1:7450/faces/42.png"}}})"};
  std::string token = "secret-token";
  std::string accountId = "42";

  bool initialized = false;
  bool loggedIn = false;
  int activations = 0;
  // A login replaces `permissions`, while the other two grow. App events, shares and requests
  // share one list, so their order can be checked.
  std::vector<std::string> permissions, queries, events;
  // Kept for the test to call. It is empty until an Initialize has brought a handler.
  Callback<bool> onAppShown;

  bool IsInitialized() const override { return initialized; }
  void Initialize(Callback<> done, Callback<bool> appShown) override;
  void ActivateApp() override { ++activations; }
  void LogIn(const std::vector<std::string>& readPermissions, Callback<SocialLoginResult> done) override;
  bool IsLoggedIn() const override { return loggedIn; }
  std::optional<std::string> AccessToken() const override {
    return loggedIn ? std::optional(token) : std::nullopt;
  }
  std::optional<std::string> AccountOfToken(const std::string& shown) const override {
    // An empty optional equals no string, so after a logout even the right token yields no
    // account.
    return AccessToken() == shown ? std::optional(accountId) : std::nullopt;
  }
  void LogOut() override { loggedIn = false; }
  void Query(const std::string& path, Callback<GraphResult> done) override;
  void LogAppEvent(const std::string& name, const EventParameters& parameters) override {
    events.push_back(DescribeEvent(name, parameters));
  }
  void ShareLink(const SharedLink& link) override { events.push_back("share " + link.title); }
  void SendAppRequest(const std::string& message, const std::string&) override {
    events.push_back("request " + message);
  }
  void Pump() override { AnswerDue(); }
};

// Keeps what is published apart from what can be read: only Activate copies the one to the other.
// Fetch merely counts and reports `outcome`, so a test can tell an app that forgets to activate.
class FakeRemoteConfig final : public RemoteConfig, public DelayedAnswers {
 public:
  // Read at the call, to take the defaults or drop them, and again for the answer. A test should
  // set it before the app asks and leave it until the answer.
  bool acceptsDefaults = true;
  FetchOutcome outcome = FetchOutcome::Completed;
  // Fetch does not update this, so a test of a failed fetch sets it along with `outcome`.
  FetchInfo info{FetchInfo::Status::Success};
  // What a fetch and an activation make readable.
  RemoteValues published;
  int fetches = 0;

  void SetDefaults(RemoteValues defaults, Callback<bool> done) override;
  void Activate(Callback<bool> done) override;
  void Fetch(std::chrono::seconds, Callback<FetchOutcome> done) override;
  FetchInfo LastFetch() const override { return info; }
  std::string GetString(std::string_view key) const override;
  void Pump() override { AnswerDue(); }

 private:
  RemoteValues readable_;
};

// Keeps notifications instead of showing them. Time removes none from `pending`; they leave it
// only by being cancelled.
class FakeNotifications final : public LocalNotifications {
 public:
  std::vector<NotificationChannel> channels;
  std::map<int, Notification> pending;

  void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
  int Send(const Notification& notification, const std::string&) override {
    pending[nextId_] = notification;
    // Returns the number just used and then moves on: the first is 0, the next 1. Cancelling does
    // not give numbers back, so an old id cannot come to mean a newer notification.
    return nextId_++;
  }
  // An id that is not pending is ignored.
  void Cancel(int id) override { pending.erase(id); }
  void CancelAll() override { pending.clear(); }

 private:
  int nextId_ = 0;
};

}  // namespace kelvor::test
