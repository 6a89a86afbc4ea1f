// LoginPanel: the older login-or-guest panel, which belongs to the backend sign-in.
#pragma once

#include "platform/ui/controls/button.h"

namespace kelvor::IdentityAndSocial {

class LoginPanel : public Component {
 public:
  Ref<Button> m_LoginWithFacebookButton;
  Ref<Button> m_GuestButton;
  // For this many seconds after it opens, a tap on the backdrop does not close it.
  float TapToHideDelay = 1;

  void Show(Action login);
  void Hide() { node().SetActive(false); }
  void HandleEvent() { Hide(); }
  void OnBlackBackgroundClicked();
  void GuestButtonClicked();

 private:
  double showingTimeStamp = 0;
  bool shown = false;
};

// Marks an avatar that can be picked.
class AvatarButton : public Component {};

}  // namespace kelvor::IdentityAndSocial
