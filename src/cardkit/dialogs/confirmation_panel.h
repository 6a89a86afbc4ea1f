// ConfirmationPanel: the app's one yes/no dialog.
#pragma once

#include <string>

#include "platform/engine/core/single_instance.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/effects/animator.h"
#include "platform/ui/text.h"

namespace kelvor {

class ConfirmationPanel : public Component, public SingleInstance<ConfirmationPanel> {
 public:
  static constexpr const char* DEFAULT_QUIT_MESSAGE = "Are you sure you want to exit?";

  Ref<Node> ContentHolder;
  Ref<Text> HeadingText, MessageText;
  // A label that is not set is looked for under its button.
  Ref<Button> positiveBtn;
  Ref<Text> m_PositiveBtnText;
  Ref<Button> negativeBtn;
  Ref<Text> m_NegativeBtnText;
  Ref<Animator> anim;

  // Takes one press: the dialog starts to close, then that button's action runs. The dialog outlives the
  // scenes that ask, so it closes by itself once the owner of the yes action is gone.
  void ShowConfirmationPanel(std::string msg, Callback<> positiveAction, Callback<> negativeAction = {},
                             std::string positiveBtnText = "Yes", std::string negativeBtnText = "No",
                             std::string headingText = "Confirm");
  // The question is withdrawn: a press on the closing dialog does nothing.
  void HideConfirmationPanel();
  // From a question until its answer, or until it is withdrawn.
  bool IsAsking() const { return _buttonInput; }
  // The end of the closing animation.
  void HandleEvent() { ContentHolder->SetActive(false); }

 private:
  void OnWake() override;
  void OnUpdate() override;
  void Arm(Button& button, Ref<Text>& label, std::string text, Callback<> action);

  bool _buttonInput = false;
  Owner asker_;
};

}  // namespace kelvor
