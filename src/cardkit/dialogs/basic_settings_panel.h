// BasicSettingsPanel: a settings panel that a game scene can carry in place of the app's window.
#pragma once

#include "cardkit/dialogs/toggle_slider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/effects/animator.h"

namespace kelvor {

class BasicSettingsPanel : public Component {
 public:
  // The buttons and the rules may be left out.
  Ref<Button> RestartButton, MainMenuButton, RulesButton, CrossButton;
  Ref<ToggleSlider> SoundToggle, VibrationToggle;
  Ref<Node> RulesPanel;
  Ref<Animator> anim;
  float TapToHideDelay = 0.8f;

  void LoadSettingsPanel();
  void HideSettingsPanel();
  // Closes it, unless it has only just opened.
  void OnBlackBackgroundClicked();
  // The end of the closing animation.
  void HandleEvent() { node().SetActive(false); }

 private:
  void OnStart() override;

  double showingTimeStamp = 0;
  bool shown = false;
};

}  // namespace kelvor
