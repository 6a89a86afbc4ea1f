// A social network of one: signing in asks for a display name through the app's SignInSheet. The name and a
// random account id stay on the device, and every run starts logged out.
#pragma once

#include "drivers/local/journals/journal.h"
#include "platform/services/social_network.h"

namespace kelvor {

class LocalSocialNetwork final : public SocialNetwork, public Tracked {
 public:
  explicit LocalSocialNetwork(std::string facesUrl) : facesUrl_(std::move(facesUrl)) {}

  bool IsInitialized() const override { return initialized_; }
  void Initialize(Callback<> done, Callback<bool> onAppShown) override;
  void ActivateApp() override { Record("activate_app"); }

  // Needs no Initialize: a backend sign-in may be started before anybody has asked for one.
  void LogIn(const std::vector<std::string>& readPermissions, Callback<SocialLoginResult> done) override;
  bool IsLoggedIn() const override { return account_.has_value(); }
  std::optional<std::string> AccessToken() const override;
  std::optional<std::string> AccountOfToken(const std::string& token) const override;
  void LogOut() override { account_.reset(); }

  void Query(const std::string& path, Callback<GraphResult> done) override;
  void LogAppEvent(const std::string& name, const EventParameters& parameters) override {
    Record(name, parameters);
  }
  // There is nobody to share with, so these are only written down.
  void ShareLink(const SharedLink&) override { Record("share_link"); }
  void SendAppRequest(const std::string&, const std::string&) override { Record("app_request"); }

 private:
  struct Account {
    std::string id;
    std::string name;
    // New at every login, and only ever in memory.
    std::string token;
  };

  void OnInput(const InputEvent& event) override;
  void Pump() override { answers_.RunPosted(); }
  void FinishLogIn(std::optional<std::string> name);
  GraphResult AnswerQuery(std::string_view path) const;
  void Record(std::string event, EventParameters parameters = {});

  std::string facesUrl_;
  bool initialized_ = false;
  Callback<bool> onAppShown_;
  std::optional<Account> account_;
  // Everyone who asked while the sheet was open gets its answer.
  std::vector<Callback<SocialLoginResult>> waiting_;
  Journal journal_{"social_events.jsonl"};
  ActionQueue answers_;
};

}  // namespace kelvor
