// AuthenticationManager: the road from the first frame to the main lobby. Nobody signs in on it. It also
// carries the backend sign-in, which no screen starts; that half is written in lobby/backend.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/single_instance.h"
#include "shell/network/internet_probe.h"

namespace kelvor {
struct BackendContext;
struct BackendLogin;
}  // namespace kelvor

namespace kelvor::IdentityAndSocial {

class InitialLoginMenu;
class LoginPanel;
struct AuthenticationEventArgs;
struct LoginInfo;
enum class AuthenticationErrorType;

class AuthenticationManager : public InternetProbe, public SingleInstance<AuthenticationManager> {
 public:
  static constexpr std::string_view USER_CONFIGURED_FLAG = "Configured";
  static constexpr std::string_view PLAYER_LOGIN_CLOUD_FUNCTION_NAME = "playerLogin";

  Ref<InitialLoginMenu> m_InitialLoginMenu;
  Ref<LoginPanel> m_InitialLoginPanel;

  Event<AuthenticationManager&, const AuthenticationEventArgs&> OnAuthenticationFinish;
  Event<> OnGuestModeInitialized;
  Event<> OnStartAuthentication;

  // Asks for the main lobby; only the first call does anything.
  void GoToLobby();
  void OnGuestModeRequested();

  // Social login, backend login, a new player's set-up, start-up data. Every call ends in exactly one
  // OnAuthenticationFinish, never inside the call.
  void StartAuthentication();
  // The sign-in at start-up. A player who has signed out goes on as a guest.
  void TryLoginFB();
  void OnFbInitialized();
  // The sign-in that the player asks for, from the older login panel or after a failure.
  void ShowLoginPanel();
  void OnAuthenticationRequested();

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override;

  // The chain's steps, in order.
  void LoginToFacebook(Action onSuccess);
  void LoginToPlayfab(std::function<void(const BackendLogin&)> onSuccess);
  void ConfigurePlayfabProfile(const BackendLogin& login);
  void SignUpNewPlayer(const BackendLogin& login);
  void StoreIdentity(const BackendLogin& login, const LoginInfo& identity);
  void UpdateDisplayName(const BackendContext& context, const std::string& name, Action onSuccess);
  void UpdateAvatarUrl(const BackendContext& context, const std::string& address, Action onSuccess);
  void GetPlayerStartupData(const BackendLogin& login);
  void AuthenticationFinishedWithError(AuthenticationErrorType type);
  // A reply that hands the backend's answer to `next`, or else ends the chain with `type`.
  template <class T, class Next>
  auto OrFail(AuthenticationErrorType type, Next next);

  void OnInitialAuthenticationFinish(AuthenticationManager& sender, const AuthenticationEventArgs& result);
  void OnRetryAuthenticationFinish(AuthenticationManager& sender, const AuthenticationEventArgs& result);
  void EnterSignedIn();
  void FallBackToGuest(const char* message);
  Action RetryAction();

  bool HasLobbyLoaded = false;
  // Each owns the subscriptions of one of the two handlers above.
  Lifetime initialHandler_;
  Lifetime retryHandler_;
};

}  // namespace kelvor::IdentityAndSocial
