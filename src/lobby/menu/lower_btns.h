// LowerBtns: keeps the store, the wheel and online play locked until a social login has completed.
#pragma once

#include "platform/ui/controls/button.h"

namespace kelvor {

class LowerBtns : public Component {
 public:
  Ref<Button> storeBtn;
  Ref<Button> spinBtn;
  // Never locked.
  Ref<Button> settingsBtn;
  Ref<Button> multiplayerBtn;
  // The gate works for as long as this is set.
  bool loop = true;

  // The trigger takes the taps of a locked button, and answers them with the login panel and the reason.
  void AddEventTrigger(Button& button);
  void RemoveEventTrigger(Button& button);

 private:
  void OnStart() override;
  Routine Gate();
  void Look();
  void SetUnlocked(bool unlocked);
  void AskForLogin(const Button& button);
};

// Shows an overlay for as long as a button is locked.
class ButtonDisableChecker : public Component {
 public:
  Ref<Button> target;
  Ref<Node> disableOverlay;

 private:
  void OnUpdate() override;
};

}  // namespace kelvor
