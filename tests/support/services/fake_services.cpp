/*
 * Carries out the requests that are answered late: what was asked is noted at once, and the answer
 * waits in the queue until a Pump after its due time. The social network's `initialized` and
 * `loggedIn` change inside the queued answer, just before the callback, so the app cannot see them
 * early.
 */
#include "support/services/fake_services.h"

namespace kelvor::test {

// An answer due at exactly `now` still waits. Each one leaves the map before it runs, so it may
// queue another without disturbing the loop.
void DelayedAnswers::AnswerDue() {
  const double now = Use<Clock>().RealTime();
  while (!waiting_.empty() && waiting_.begin()->first < now) waiting_.extract(waiting_.begin()).mapped()();
}

std::string DescribeEvent(const std::string& name, const EventParameters& parameters) {
  std::string text = name;
  for (const auto& [key, value] : parameters) text += " " + key + "=" + std::to_string(value);
  return text;
}

void FakeAnalytics::Pump() {
  AnswerDue();
  AnalyticsService::Pump();
}

void FakeSocialNetwork::Initialize(Callback<> done, Callback<bool> appShown) {
  // An empty handler leaves the one from an earlier call in place.
  if (appShown) onAppShown = std::move(appShown);
  Later([this, done] {
    initialized = canInitialize;
    done();
  });
}

void FakeSocialNetwork::LogIn(const std::vector<std::string>& readPermissions,
                              Callback<SocialLoginResult> done) {
  permissions = readPermissions;
  Later([this, done] {
    // Judged when the answer is due, so the test may still set the result while the login is
    // pending.
    loggedIn = !loginResult.cancelled && loginResult.error.empty();
    done(loginResult);
  });
}

void FakeSocialNetwork::Query(const std::string& path, Callback<GraphResult> done) {
  queries.push_back(path);
  Later([this, done] { done(graphResult); });
}

void FakeRemoteConfig::SetDefaults(RemoteValues defaults, Callback<bool> done) {
  // Merging keeps keys that are already there: an activated "a" of 2 stays 2 when the defaults
  // bring 1.
  if (acceptsDefaults) readable_.merge(defaults);
  Later([this, done] { done(acceptsDefaults); });
}

void FakeRemoteConfig::Activate(Callback<bool> done) {
  // Unlike defaults, activation overwrites, and the new values can be read even before the answer
  // comes.
  for (const auto& [key, value] : published) readable_[key] = value;
  Later([done] { done(true); });
}

void FakeRemoteConfig::Fetch(std::chrono::seconds, Callback<FetchOutcome> done) {
  ++fetches;
  Later([this, done] { done(outcome); });
}

std::string FakeRemoteConfig::GetString(std::string_view key) const {
  const auto found = readable_.find(key);
  return found != readable_.end() ? found->second : "";
}

}  // namespace kelvor::test
