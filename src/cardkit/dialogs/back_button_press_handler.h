// BackButtonPressHandler: the back key asks whether to leave, and the next press takes the question away.
#pragma once

#include "platform/engine/scene/component.h"

namespace kelvor {

class BackButtonPressHandler : public Component {
 public:
  virtual void OnBackButtonPressed();
  void HideAllConfirmationPanel();

 private:
  void OnUpdate() override;
  void Ask(const char* question, Action yes);

  bool backButtonToggle = false;
};

}  // namespace kelvor
