/*
 * Tells listeners how an authentication ended and forwards changes of name and avatar to the game
 * backend. The component registers itself and finds its panel on waking, and the guest path hides
 * that panel, so OnWake must have run first. Both endings set Authenticated before raising the
 * same event.
 */
#include "lobby/backend/auth_manager.h"

#include "platform/engine/core/log.h"
#include "platform/engine/scene/scenes.h"

namespace kelvor::IdentityAndSocial {

void AuthManager::OnWake() {
  BecomeInstance();
  // The panel is found by position: another node placed before it would be hidden in its stead.
  m_AuthPanel = node().ChildAt(0);
  Use<Scenes>().KeepAcrossScenes(node());
}

void AuthManager::LoginToPlayfabUsingFacebook(const std::string&) {
  HideAuthPanel();
  Log::Info("Trying to log in to playfab using facebook");
}

void AuthManager::SetDisplayName(const BackendContext& context, const std::string& name,
                                 Callback<> callback) {
  // The caller's callback is captured by value, because the answer may come after this method has
  // returned. An error is logged and ends the answer there.
  const auto answered = [callback](const BackendAnswer<std::string>& answer) {
    if (answer.error) return Log::Info(answer.error->Report());
    Log::Info("name changed : {}", answer.value);
    callback();
  };
  Use<GameBackend>().SetDisplayName(context, name, {this, answered});
}

void AuthManager::SetAvatarUrl(const BackendContext& context, const std::string& address,
                               Callback<> callback) {
  const auto answered = [callback](const BackendAnswer<std::monostate>& answer) {
    if (answer.error) return Log::Info(answer.error->Report());
    Log::Info("Avatar URL set to ");
    callback();
  };
  Use<GameBackend>().SetAvatarUrl(context, address, {this, answered});
}

void AuthManager::AuthenticationComplete(std::string playfabId, std::string displayId,
                                         BackendContext context) {
  Authenticated = true;
  // The arguments live only until this method returns, so a listener that needs them later must
  // copy them, not keep the pointer.
  const AuthEventArgs args{std::move(playfabId), std::move(displayId), std::move(context)};
  OnAuthenticationComplete.Raise(*this, &args);
}

void AuthManager::ContinueAsGuest() {
  HideAuthPanel();
  Authenticated = false;
  OnAuthenticationComplete.Raise(*this, nullptr);
}

}  // namespace kelvor::IdentityAndSocial
