// What AuthenticationManager shows around the backend sign-in. Every failure leads to the lobby as a guest.
#include "lobby/backend/player_profile.h"
#include "lobby/boot/authentication_manager.h"
#include "lobby/boot/initial_login_menu.h"
#include "lobby/identity/login_panel.h"
#include "platform/engine/core/log.h"
#include "platform/services/social_network.h"
#include "platform/storage/preferences.h"
#include "shell/scenes/loading_screen.h"
#include "shell/ui/toast_notification.h"

namespace kelvor::IdentityAndSocial {
namespace {

using enum AuthenticationErrorType;
using DurvKit::Utility::LoadingScreen;

constexpr const char* kSocialFailure = "Could not log in to facebook!";
constexpr const char* kBackendFailure = "Could not log in to game server!";
constexpr float kToastSeconds = 2;

}  // namespace

void AuthenticationManager::TryLoginFB() {
  if (Use<Preferences>().HasKey(PlayerProfile::LOGOUT_KEY_PRESSED)) return OnGuestModeRequested();
  Log::Info("Initializing facebook");
  if (Use<SocialNetwork>().IsInitialized()) {
    OnFbInitialized();
  } else {
    Log::Info("fb isn't initialized, initializing");
    Use<SocialNetwork>().Initialize({this, [this] { OnFbInitialized(); }}, {});
  }
  // Hide also strips the login button of its listeners. A chain started above cannot finish before
  // this line, so a failure binds its retry afterwards and keeps it.
  m_InitialLoginMenu->Hide();
}

void AuthenticationManager::OnFbInitialized() {
  Log::Info("Starting Authentication Process!");
  Use<SocialNetwork>().ActivateApp();
  StartAuthentication();
  // Subscribing after the start misses nothing, since the chain never raises its finish event
  // inside StartAuthentication.
  OnAuthenticationFinish.Add(initialHandler_,
                             std::bind_front(&AuthenticationManager::OnInitialAuthenticationFinish, this));
}

void AuthenticationManager::OnInitialAuthenticationFinish(AuthenticationManager&,
                                                          const AuthenticationEventArgs& result) {
  Log::Info("Initial Authentication finish");
  // A retry raises the same event, so a handler left here after a success would answer for the
  // retry as well.
  OnAuthenticationFinish.Remove(initialHandler_);
  if (result.Succeeded) return EnterSignedIn();
  // This lasts only if the lobby has been asked for already; otherwise GoToLobby, reached through
  // the fallback, turns the bar on again.
  LoadingScreen::instance()->ToggleProgressBar(false);
  FallBackToGuest(kSocialFailure);
}

void AuthenticationManager::ShowLoginPanel() { m_InitialLoginPanel->Show(RetryAction()); }

void AuthenticationManager::OnAuthenticationRequested() {
  // Hiding the menu drops its click listener, so a second press of its button cannot start another
  // chain while this one runs.
  m_InitialLoginMenu->Hide();
  m_InitialLoginPanel->Hide();
  LoadingScreen::instance()->SetLoadingText("Logging In...");
  StartAuthentication();
  OnAuthenticationFinish.Add(retryHandler_,
                             std::bind_front(&AuthenticationManager::OnRetryAuthenticationFinish, this));
}

void AuthenticationManager::OnRetryAuthenticationFinish(AuthenticationManager&,
                                                        const AuthenticationEventArgs& result) {
  OnAuthenticationFinish.Remove(retryHandler_);
  if (result.Succeeded) return EnterSignedIn();
  // Any error other than these two is reported as the game server's.
  const bool isSocial = result.Error == FB_LOGIN_FAILED || result.Error == GRAPH_API_ERROR;
  const char* message = isSocial ? kSocialFailure : kBackendFailure;
  m_InitialLoginMenu->SetErrorMessage(message);
  FallBackToGuest(message);
}

// Where the lobby has been asked for already, GoToLobby returns at once and a successful retry
// only fills the progress bar.
void AuthenticationManager::EnterSignedIn() {
  LoadingScreen::instance()->SetProgress(1);
  GoToLobby();
}

// The order matters. Guest entry hides the menu, which clears its button, and may set the loading
// text through GoToLobby. The text is therefore emptied and the retry bound afterwards, and each
// failed retry binds the next one in the same way.
void AuthenticationManager::FallBackToGuest(const char* message) {
  ShowToast(message, kToastSeconds);
  OnGuestModeRequested();
  LoadingScreen::instance()->SetLoadingText("");
  m_InitialLoginMenu->AddButtonListeners(RetryAction(), {});
}

Action AuthenticationManager::RetryAction() {
  return Callback<>(this, [this] { OnAuthenticationRequested(); });
}

}  // namespace kelvor::IdentityAndSocial
