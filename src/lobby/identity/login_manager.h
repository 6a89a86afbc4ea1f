// LoginManager: who the player is, a guest or an account of the social network, for the whole app.
#pragma once

#include <string>

#include "lobby/identity/login_info.h"
#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"

namespace kelvor::IdentityAndSocial {

inline constexpr const char* kDefaultOpponentName = "Mr.Whateverfine";

class LoginManager : public Component, public SingleInstance<LoginManager> {
 public:
  using Identity = IdentityAndSocial::LoginInfo;

  // An identity has been set up.
  Event<const Identity&> OnLoadInfoObservers;
  // A social login has ended: whether it succeeded, and whether none had on this device before.
  Event<bool, bool> OnLoginResult;

  std::string guestKeyNum = "xzcokzosfjeksnzhjt";
  // Matchmaking leaves the coming opponent here for the game.
  Sprite opponentPic;
  std::string opponentName = kDefaultOpponentName;
  // What FacebookShare hands out.
  std::string shareUrl;
  std::string sharePictureUrl;

  // The social identity while the network reports a login, else the guest's. Empty until one is set up.
  Identity LoginInfo() { return IsLoggedIn() ? loginInfo : guestloginInfo; }
  // A false answer also clears isProfileReady.
  bool IsLoggedIn();
  // A social login has completed in this run, and has not been seen to end.
  bool isProfileReady() const { return _isProfileReady; }
  bool IsFirstTime() const;

  // Initialises the social network if need be, and then logs in.
  void InitiateLogIn();
  // `onFinish` is told the outcome after the events.
  void FacebookLogin(Callback<bool> onFinish = {});
  void InitializeGuest();
  void LoginAsGuest() { InitializeGuest(); }
  // Falls back to the guest.
  void Logout();

  // No screen offers these.
  void FacebookLogout();
  void FacebookShare();
  void FacebookGameRequest();
  void FacebookInvite() {}
  void GetFriendsPlayingThisGame();

 private:
  void OnWake() override;
  void OnStart() override;

  int GuestNum();
  void DelayInitLoadingScreen();
  Routine LogIn(Callback<bool> onFinish);
  Routine GetSpriteFromUrl(std::string address, std::function<void(Sprite)> callback);
  Routine Finish(bool success, float delay, Callback<bool> onFinish);

  Identity loginInfo;
  Identity guestloginInfo;
  bool _isProfileReady = false;
};

}  // namespace kelvor::IdentityAndSocial
