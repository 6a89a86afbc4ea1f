/*
 * Sets up the player's identity, a numbered guest or an account read from the social network, and
 * announces it through events. A social login is one routine: LogIn waits for the network, asks
 * for the identity and downloads the portrait. Its failures and its success all end in Finish,
 * which lifts the loading screen and tells the listeners. The guest and the social identity are
 * stored side by side, and LoginInfo asks the network each time which one applies.
 */
#include "lobby/identity/login_manager.h"

#include "lobby/identity/delay_call.h"
#include "lobby/identity/new_login_panel.h"
#include "platform/engine/core/log.h"
#include "platform/engine/host/screen.h"
#include "platform/engine/time/clock.h"
#include "platform/engine/values/random.h"
#include "platform/services/picture_download.h"
#include "platform/services/social_network.h"
#include "platform/storage/preferences.h"
#include "shell/scenes/loading_screen.h"
#include "shell/ui/toast_notification.h"

namespace kelvor::IdentityAndSocial {
namespace {

using DurvKit::Utility::LoadingScreen;

constexpr const char* kLoggedInBeforeKey = "eiyrg32g3672tr3b";
constexpr int kLeastGuestNumber = 1111;
constexpr int kGuestNumberLimit = 9999;

constexpr float kPanelDelay = 0.05f;
constexpr float kCoverDelay = 0.1f;
// Longer than kCoverDelay, so that a login that ends at once does not lift the loading screen
// before it has come down.
constexpr float kCancelledDelay = 0.5f;
constexpr float kAnsweredDelay = 1;

SocialNetwork& Social() { return Use<SocialNetwork>(); }

}  // namespace

void LoginManager::OnWake() {
  BecomeInstance();
  Use<Screen>().targetFrameRate = 60;
}

void LoginManager::OnStart() {
  const auto openPanel = [] {
    if (const auto panel = NewLoginPanel::instance()) panel->Show();
  };
  // The panel is looked up when the delay has passed, not now, so it may still register itself
  // after this call.
  ExtentionMethod::DelayCall(*this, openPanel, kPanelDelay);
}

bool LoginManager::IsLoggedIn() {
  const bool loggedIn = Social().IsLoggedIn();
  // isProfileReady does not ask the network itself, so after FacebookLogout it stays true until
  // something calls this method.
  if (!loggedIn) _isProfileReady = false;
  return loggedIn;
}

bool LoginManager::IsFirstTime() const { return Use<Preferences>().GetInt(kLoggedInBeforeKey) != 1; }

// The number is drawn once and stored, so a guest keeps the same name in later runs: 4821 gives
// "guest_id_4821" and "Guest_4821".
int LoginManager::GuestNum() {
  Preferences& preferences = Use<Preferences>();
  if (!preferences.HasKey(guestKeyNum)) {
    preferences.SetInt(guestKeyNum, Use<Random>().Range(kLeastGuestNumber, kGuestNumberLimit));
  }
  return preferences.GetInt(guestKeyNum);
}

void LoginManager::InitializeGuest() {
  const std::string number = std::to_string(GuestNum());
  guestloginInfo = {.ID = "guest_id_" + number, .name = "Guest_" + number};
  // LoginInfo() hands out the social identity while the network still reports a login, so
  // listeners get the guest only when there is none.
  if (OnLoadInfoObservers.HasListeners()) OnLoadInfoObservers.Raise(LoginInfo());
}

void LoginManager::Logout() {
  if (!IsLoggedIn()) return;
  // Has to come before InitializeGuest, which would otherwise announce the account that is being
  // left.
  Social().LogOut();
  InitializeGuest();
}

void LoginManager::InitiateLogIn() {
  if (Social().IsInitialized()) {
    Social().ActivateApp();
    return FacebookLogin();
  }
  const auto initialized = [this] {
    // Initialisation can end without success, so the state is asked for again before the login.
    Social().IsInitialized() ? FacebookLogin() : Log::Error("Couldn't initialize");
  };
  // Stops scaled time while the app is hidden; the waits in Finish stand still with it.
  const auto appShown = [](bool shown) { Use<Clock>().SetTimeScale(shown ? 1 : 0); };
  Social().Initialize({this, initialized}, {this, appShown});
}

void LoginManager::FacebookLogin(Callback<bool> onFinish) {
  Social().ActivateApp();
  Delay(kCoverDelay, [this] { DelayInitLoadingScreen(); });
  StartRoutine(LogIn(std::move(onFinish)));
}

void LoginManager::DelayInitLoadingScreen() {
  LoadingScreen& screen = *LoadingScreen::instance();
  screen.ToggleProgressBar(true);
  screen.TransitIn(-1);
  screen.SetProgress(0.2f);
  screen.SetLoadingText("Loading profile info...");
}

Routine LoginManager::LogIn(Callback<bool> onFinish) {
  co_await Answer<SocialLoginResult>([this](auto done) {
    Social().LogIn({"public_profile", "email"}, {this, done});
  });
  // The login's own result is dropped, and what the network reports now decides the outcome.
  if (!Social().IsLoggedIn()) {
    ShowToast("Didn't logged in!");
    Log::Info("Player canceled the login!");
    co_await Finish(false, kCancelledDelay, onFinish);
    co_return;
  }

  const GraphResult answer = co_await Answer<GraphResult>([this](auto done) {
    Social().Query(kIdentityQuery, {this, done});
  });
  const std::optional<Identity> identity = ReadGraphIdentity(answer);
  if (!identity) {
    ShowToast("Logged in but has prob!");
    co_await Finish(false, kAnsweredDelay, onFinish);
    co_return;
  }

  // Replaces the whole record, so an earlier account's portrait does not linger. A failed download
  // below leaves the portrait empty, and the login still counts as a success.
  loginInfo = *identity;
  LoadingScreen::instance()->SetProgress(0.5f);
  ShowToast("Logged in and profile loading in  progress!");
  co_await GetSpriteFromUrl(loginInfo.profilePicUrl,
                            [this](Sprite picture) { loginInfo.profilePic = std::move(picture); });
  LoadingScreen::instance()->SetProgress(0.8f);
  co_await Finish(true, kAnsweredDelay, onFinish);
}

Routine LoginManager::GetSpriteFromUrl(std::string address, std::function<void(Sprite)> callback) {
  // Lives in this routine's frame across the wait, as DownloadPortrait writes to it by reference.
  // The callback runs even when nothing was fetched.
  DownloadedPicture picture;
  co_await DownloadPortrait(address, picture);
  callback(picture.sprite);
}

// The identity is announced before the result, so a listener to OnLoginResult can rely on the
// listeners to the identity having been told. A failure raises only the result.
Routine LoginManager::Finish(bool success, float delay, Callback<bool> onFinish) {
  co_await Seconds(delay);
  LoadingScreen::instance()->SetProgress(1);
  LoadingScreen::instance()->TransitOut(-1);
  if (success) OnLoadInfoObservers.Raise(loginInfo);
  OnLoginResult.Raise(success, IsFirstTime());
  onFinish(success);
  if (!success) co_return;
  _isProfileReady = true;
  // Written after the events, so that the first successful login still reports IsFirstTime() as
  // true and the next one reports false.
  Use<Preferences>().SetInt(kLoggedInBeforeKey, 1);
}

void LoginManager::FacebookLogout() { Social().LogOut(); }

void LoginManager::FacebookShare() {
  Social().ShareLink({shareUrl, "Check it out!", "Good programming tutorials lol!", sharePictureUrl});
}

void LoginManager::FacebookGameRequest() {
  Social().SendAppRequest("Hey! Come and play this awesome game!", "Kelvor");
}

// There is no friends list to hand the answer to.
void LoginManager::GetFriendsPlayingThisGame() {
  Social().Query("/me/friends", {this, [](const GraphResult&) {}});
}

}  // namespace kelvor::IdentityAndSocial
