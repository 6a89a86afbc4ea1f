// NewLoginPanel: asks the player to log in or to play as a guest.
#pragma once

#include "lobby/effects/window_fade.h"
#include "platform/engine/core/single_instance.h"

namespace kelvor::IdentityAndSocial {

class NewLoginPanel : public Component, public SingleInstance<NewLoginPanel> {
 public:
  // Carries a canvas group.
  Ref<Node> panel;
  // Shown until the first social login on this device.
  Ref<Node> rewardCaption;
  // The group of the panel's text and buttons, which show only once the panel's backdrop hides the lobby.
  Ref<CanvasGroup> content;

  void Show();
  void Hide();
  // Without internet it falls back to the guest.
  void OnClickLogin();
  void OnClickGuest();

 private:
  void OnWake() override {
    BecomeInstance();
    fade_.content = content;
  }
  void OnStart() override;
  void EnterAsGuest();
  void HideAtOnce();
  void FallBackToGuest();

  // While set, both buttons are ignored.
  bool tempLock = false;
  WindowFade fade_;
};

}  // namespace kelvor::IdentityAndSocial
