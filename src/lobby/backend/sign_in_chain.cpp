// AuthenticationManager's backend sign-in, from the social login to the start-up data. A chain keeps no state
// in the component, so several can run side by side.
#include "lobby/backend/player_profile.h"
#include "lobby/boot/authentication_manager.h"
#include "lobby/identity/login_info.h"
#include "platform/engine/core/log.h"
#include "platform/services/social_network.h"
#include "platform/storage/preferences.h"
#include "shell/scenes/loading_screen.h"

namespace kelvor::IdentityAndSocial {
namespace {

using enum AuthenticationErrorType;
using DurvKit::Utility::LoadingScreen;

// A newly created account moves the bar through 0.35, 0.45, 0.5, 0.6, 0.7 and 0.85; one already
// configured through 0.35, 0.45, 0.45 again and 0.85. A new step needs a value between its
// neighbours, or the bar would jump back.
void ShowProgress(float progress) { LoadingScreen::instance()->SetProgress(progress); }

}  // namespace

// Wraps a step's continuation so that an error ends the chain with the given type and a success
// passes on the bare value. T must be named by the caller, as it cannot be deduced. The return
// type is deduced from the body, so this definition must stay above its first use.
template <class T, class Next>
auto AuthenticationManager::OrFail(AuthenticationErrorType type, Next next) {
  return BackendReply<T>(this, [this, type, next](const BackendAnswer<T>& answer) {
    answer.error ? AuthenticationFinishedWithError(type) : next(answer.value);
  });
}

// Links the steps by continuation: social login, backend login, then configuration. Each runs only
// if the one before succeeded.
void AuthenticationManager::StartAuthentication() {
  OnStartAuthentication.Raise();
  const auto configure = std::bind_front(&AuthenticationManager::ConfigurePlayfabProfile, this);
  LoginToFacebook([this, configure] { LoginToPlayfab(configure); });
}

void AuthenticationManager::LoginToFacebook(Action onSuccess) {
  Log::Info("Logging in to facebook.");
  // Asking to sign in withdraws an earlier sign-out. The key is deleted before the outcome is
  // known, so it stays deleted even if the login fails.
  Use<Preferences>().DeleteKey(PlayerProfile::LOGOUT_KEY_PRESSED);
  SocialNetwork& social = Use<SocialNetwork>();
  // Both are required, because the backend login needs the token. When they are present, onSuccess
  // runs inside this call, with no login dialog.
  if (social.IsLoggedIn() && social.AccessToken()) {
    Log::Info("Already logged in to facebook!");
    return onSuccess();
  }
  const auto answered = [this, onSuccess](const SocialLoginResult& result) {
    // A cancelled login counts as a failure even when its error text is empty.
    if (!result.cancelled && result.error.empty()) return onSuccess();
    Log::Error("FB Login Result: {}", result.error);
    AuthenticationFinishedWithError(FB_LOGIN_FAILED);
  };
  social.LogIn({"public_profile", "email"}, {this, answered});
}

void AuthenticationManager::LoginToPlayfab(std::function<void(const BackendLogin&)> onSuccess) {
  LoadingScreen::instance()->ToggleProgressBar(true);
  ShowProgress(0.35f);
  Log::Info("Logging in to Playfab");
  const auto loggedIn = [onSuccess](const BackendLogin& login) {
    Log::Info("Logged in to playfab.");
    ShowProgress(0.45f);
    onSuccess(login);
  };
  // Creating accounts is allowed, so a first-time player does not fail here but comes back with
  // newlyCreated set, which sends them to sign-up.
  Use<GameBackend>().LogIn(Use<SocialNetwork>().AccessToken().value_or(""), /*createAccount=*/true,
                           OrFail<BackendLogin>(PLAYFAB_LOGIN_FAILED, loggedIn));
}

void AuthenticationManager::ConfigurePlayfabProfile(const BackendLogin& login) {
  // A new account cannot have been configured yet, so the read of its user data is skipped.
  if (login.newlyCreated) return SignUpNewPlayer(login);
  Log::Info("Checking if already registered and configured");
  const std::string key(USER_CONFIGURED_FLAG);
  // The login is captured by value, because the reference ends with this call while the answer may
  // come later. The later steps do the same.
  const auto read = [this, login, key](const UserData& data) {
    ShowProgress(0.45f);
    // The key is tested before at(), which would throw for a missing one. Only the exact text
    // "true" counts; any other value sends the player through sign-up again, which sets the name
    // and avatar anew.
    data.contains(key) && data.at(key) == "true" ? GetPlayerStartupData(login) : SignUpNewPlayer(login);
  };
  Use<GameBackend>().ReadUserData(login.context, {key}, OrFail<UserData>(PLAYFAB_CONFIGURATION_ERROR, read));
}

// Takes the name and picture address from the social network, so a failure here is reported as
// GRAPH_API_ERROR, not as a backend error.
void AuthenticationManager::SignUpNewPlayer(const BackendLogin& login) {
  Log::Info("Registering new player");
  const auto answered = [this, login](const GraphResult& answer) {
    const std::optional<LoginInfo> identity = ReadGraphIdentity(answer);
    identity ? StoreIdentity(login, *identity) : AuthenticationFinishedWithError(GRAPH_API_ERROR);
  };
  Use<SocialNetwork>().Query(kIdentityQuery, {this, answered});
}

void AuthenticationManager::StoreIdentity(const BackendLogin& login, const LoginInfo& identity) {
  // The continuations are built last step first, since nameSet needs avatarSet. They run the other
  // way round: name, avatar, start-up data. If the avatar fails, the name has already been stored.
  const auto avatarSet = [this, login] {
    ShowProgress(0.7f);
    GetPlayerStartupData(login);
  };
  const auto nameSet = [this, login, identity, avatarSet] {
    ShowProgress(0.6f);
    UpdateAvatarUrl(login.context, identity.profilePicUrl, avatarSet);
  };
  ShowProgress(0.5f);
  UpdateDisplayName(login.context, identity.name, nameSet);
}

void AuthenticationManager::UpdateDisplayName(const BackendContext& context, const std::string& name,
                                              Action onSuccess) {
  // The backend answers with a string, but the next step needs only to know of the success, so the
  // lambda drops the value.
  Use<GameBackend>().SetDisplayName(
      context, name, OrFail<std::string>(PLAYFAB_CONFIGURATION_ERROR, [onSuccess](auto&) { onSuccess(); }));
}

void AuthenticationManager::UpdateAvatarUrl(const BackendContext& context, const std::string& address,
                                            Action onSuccess) {
  Use<GameBackend>().SetAvatarUrl(
      context, address,
      OrFail<std::monostate>(PLAYFAB_CONFIGURATION_ERROR, [onSuccess](auto&) { onSuccess(); }));
}

void AuthenticationManager::GetPlayerStartupData(const BackendLogin& login) {
  const auto answered = [this, login](const FunctionResult& result) {
    ShowProgress(0.85f);
    const auto& failure = result.executionError;
    // A cloud function can fail although the call to it succeeded. OrFail catches only failed
    // calls, so this error is checked here.
    if (failure) Log::Error("{}\n{}", failure->name, failure->message);
    const auto data = failure ? std::nullopt : TryFromJson<StartupData>(result.json);
    // Covers both a failed function and JSON that is no StartupData, so a success event always
    // carries parsed data.
    if (!data) return AuthenticationFinishedWithError(PLAYFAB_CONFIGURATION_ERROR);
    // The values follow the member order of AuthenticationEventArgs, so reordering that struct
    // would put them in the wrong places. The progress bar is left on here; only the failure path
    // turns it off.
    OnAuthenticationFinish.Raise(
        *this, {true, NONE, login.playerId, login.context, login.context.sessionTicket, *data});
  };
  Use<GameBackend>().RunFunction(login.context, std::string(PLAYER_LOGIN_CLOUD_FUNCTION_NAME), "",
                                 OrFail<FunctionResult>(PLAYFAB_CONFIGURATION_ERROR, answered));
}

// The common end of each failed step. It also serves the social login, which fails before this
// chain has turned the bar on.
void AuthenticationManager::AuthenticationFinishedWithError(AuthenticationErrorType type) {
  LoadingScreen::instance()->ToggleProgressBar(false);
  OnAuthenticationFinish.Raise(*this, {false, type});
}

}  // namespace kelvor::IdentityAndSocial
