// AuthManager: an older, smaller authentication component, which no scene holds. The app's sign-in is
// AuthenticationManager's.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/node.h"
#include "platform/services/game_backend.h"

namespace kelvor::IdentityAndSocial {

struct AuthEventArgs {
  std::string PlayfabId;
  std::string DisplayId;
  BackendContext AuthenticationContext;
};

// Its first child is its panel. It stays across scenes.
class AuthManager : public Component, public SingleInstance<AuthManager> {
 public:
  bool Authenticated = false;
  // Without a payload where the player chose to be a guest.
  Event<AuthManager&, const AuthEventArgs*> OnAuthenticationComplete;

  void ShowAuthPanel() {}
  void HideAuthPanel() { m_AuthPanel->SetActive(false); }
  void StartFbAuth() {}
  void LoginToPlayfabUsingFacebook(const std::string& ticket);
  void PlayfabLoginSuccessful(const BackendLogin&) {}

  // The callbacks run only on success.
  void SetDisplayName(const BackendContext& context, const std::string& name, Callback<> callback = {});
  void SetAvatarUrl(const BackendContext& context, const std::string& address, Callback<> callback = {});

  void AuthenticationComplete(std::string playfabId, std::string displayId, BackendContext context);
  void ContinueAsGuest();
  void LogOut() { Authenticated = false; }
  void NetworkDisconnected() { Authenticated = false; }

 private:
  void OnWake() override;

  Ref<Node> m_AuthPanel;
};

}  // namespace kelvor::IdentityAndSocial
