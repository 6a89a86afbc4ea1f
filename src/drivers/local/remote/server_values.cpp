/*
 * Fetches JSON objects over HTTP for two services. ServerSettings passes what arrives straight to
 * Update, while ServerConfig keeps three sets: defaults, fetched and active. Fetch fills the
 * second, Activate copies it to the third, and GetString reads only active and defaults.
 */
#include "drivers/local/remote/server_values.h"

#include "drivers/local/remote/json_values.h"
#include "platform/engine/core/log.h"
#include "platform/services/http_client.h"

namespace kelvor {
namespace {

constexpr float kTimeoutSeconds = 10;
constexpr std::size_t kMostBytes = 256 << 10;

// Answers none, and logs why, where no object came.
void FetchValues(const std::string& url, Callback<std::optional<RemoteValues>> done) {
  const auto onAnswer = [url, done](HttpResponse response) {
    auto values = response.Ok() ? ParseValues(response.body) : std::nullopt;
    if (!values)
      Log::Warning("No values from {}: {}", url, response.Ok() ? "not a JSON object" : response.error);
    done(std::move(values));
  };
  // The answer is tied to the owner of `done`, not to this function.
  Use<HttpClient>().Get({url, kTimeoutSeconds, kMostBytes}, {done.GetOwner(), onAnswer});
}

}  // namespace

ServerSettings::ServerSettings(std::string url) {
  FetchValues(url, {this, [this](std::optional<RemoteValues> values) {
                      if (values) Update(std::move(*values));
                    }});
}

void ServerConfig::SetDefaults(RemoteValues defaults, Callback<bool> done) {
  defaults_ = std::move(defaults);
  answers_.Post([done] { done(true); });
}

void ServerConfig::Activate(Callback<bool> done) {
  active_ = fetched_;
  answers_.Post([done] { done(true); });
}

void ServerConfig::Fetch(std::chrono::seconds cacheAge, Callback<FetchOutcome> done) {
  using enum FetchInfo::Status;
  // Only a success counts as cached. With a cacheAge of 3600 seconds, a success 600 seconds old is
  // answered without a request, but a failure that recent is not.
  if (lastFetch_.status == Success && Use<Clock>().Now() - lastFetch_.fetchTime < cacheAge)
    return answers_.Post([done] { done(FetchOutcome::Completed); });
  lastFetch_.status = Pending;
  const auto onAnswer = [this, done](std::optional<RemoteValues> values) {
    lastFetch_ = {values ? Success : Failure,
                  values ? FetchInfo::FailureReason::None : FetchInfo::FailureReason::Error,
                  Use<Clock>().Now()};
    // After a failure the values fetched earlier stay, so Activate can still use them.
    if (values) fetched_ = *values;
    done(values ? FetchOutcome::Completed : FetchOutcome::Failed);
  };
  FetchValues(url_, {this, onAnswer});
}

std::string ServerConfig::GetString(std::string_view key) const {
  // An active value hides the default of the same key, even when it is empty.
  for (const RemoteValues* values : {&active_, &defaults_}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return {};
}

}  // namespace kelvor
