// AuthenticationManager: the road from the first frame to the main lobby. Nobody signs in on it.
#pragma once

#include <string_view>

#include "platform/engine/single_instance.h"
#include "shell/network/internet_probe.h"

namespace kelvor::IdentityAndSocial {

class InitialLoginMenu;
class LoginPanel;
struct AuthenticationEventArgs;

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

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override;

  bool HasLobbyLoaded = false;
};

}  // namespace kelvor::IdentityAndSocial
