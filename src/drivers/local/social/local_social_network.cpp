/*
 * Keeps one account for the device: the sheet supplies a name, preferences hold it with an id, and
 * the copy in memory adds a token. Initialize, LogIn and Query answer through answers_, which Pump
 * runs, so callers hear back after their call has returned. Logging out clears only the copy in
 * memory.
 */
#include "drivers/local/social/local_social_network.h"

#include <fmt/core.h>

#include "drivers/local/secret.h"
#include "platform/engine/host/input.h"
#include "platform/service_screens/sign_in_sheet.h"
#include "platform/storage/preferences.h"

namespace kelvor {
namespace {

constexpr const char* kIdKey = "local_account_id";
constexpr const char* kNameKey = "local_account_name";
constexpr const char* kFirstSuggestion = "Player";

}  // namespace

void LocalSocialNetwork::Initialize(Callback<> done, Callback<bool> onAppShown) {
  // An empty callback leaves the one given earlier in place.
  if (onAppShown) onAppShown_ = std::move(onAppShown);
  answers_.Post([this, done] {
    initialized_ = true;
    done();
  });
}

void LocalSocialNetwork::LogIn(const std::vector<std::string>&, Callback<SocialLoginResult> done) {
  const Ref<SignInSheet> sheet = SignInSheet::instance();
  if (!sheet) return answers_.Post([done] { done({.error = "Signing in is not available"}); });
  waiting_.push_back(std::move(done));
  if (sheet->IsOpen()) return;
  answers_.Post([this] { onAppShown_(false); });
  sheet->Ask(Use<Preferences>().GetString(kNameKey, kFirstSuggestion),
             {this, std::bind_front(&LocalSocialNetwork::FinishLogIn, this)});
}

void LocalSocialNetwork::FinishLogIn(std::optional<std::string> name) {
  if (name) {
    Preferences& preferences = Use<Preferences>();
    // The id is drawn once and then reused, so signing in under another name still gives the same
    // account.
    if (preferences.GetString(kIdKey).empty()) preferences.SetString(kIdKey, RandomId());
    preferences.SetString(kNameKey, *name);
    account_ = {preferences.GetString(kIdKey), *name, NewSecret()};
  }
  // The exchange empties waiting_ first, so a login begun from one of these callbacks starts a new
  // list. Cancelling leaves account_ as it was.
  answers_.Post([this, waiting = std::exchange(waiting_, {}), cancelled = !name] {
    onAppShown_(true);
    for (const auto& done : waiting) done({.cancelled = cancelled});
  });
}

std::optional<std::string> LocalSocialNetwork::AccessToken() const {
  if (!account_) return std::nullopt;
  return account_->token;
}

std::optional<std::string> LocalSocialNetwork::AccountOfToken(const std::string& token) const {
  // With nobody logged in AccessToken is none, which differs from every string, so account_ is set
  // past this line.
  if (AccessToken() != token) return std::nullopt;
  return account_->id;
}

void LocalSocialNetwork::Query(const std::string& path, Callback<GraphResult> done) {
  answers_.Post([done, result = AnswerQuery(path)] { done(result); });
}

GraphResult LocalSocialNetwork::AnswerQuery(std::string_view path) const {
  if (!account_) return {.error = "Nobody is logged in"};
  if (path.starts_with('/')) path.remove_prefix(1);
  // "/me?fields=name" has become "me" after this; without a question mark the whole path stays.
  path = path.substr(0, path.find('?'));
  if (path == "me/friends") return {R"({"data":[]})"};
  if (path != "me") return {.error = fmt::format("Unknown path \"{}\"", path)};
  return {fmt::format(R"({{"id":{},"name":{},"picture":{{"data":{{"url":{}}}}}}})", ToJson(account_->id),
                      ToJson(account_->name), ToJson(facesUrl_ + account_->id + ".png"))};
}

void LocalSocialNetwork::Record(std::string event, EventParameters parameters) {
  journal_.Append(std::move(event), std::move(parameters), account_ ? account_->id : "");
}

void LocalSocialNetwork::OnInput(const InputEvent& event) {
  const Ref<SignInSheet> sheet = SignInSheet::instance();
  // Back is consumed only while the sheet is open.
  if (event.kind != InputEvent::Kind::Back || !sheet || !sheet->IsOpen()) return;
  Use<Input>().ConsumeBack();
  sheet->Cancel();
}

}  // namespace kelvor
