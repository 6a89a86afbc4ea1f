/*
 * Puts one question at a time to the player. ShowConfirmationPanel fills the texts, arms both
 * buttons and raises _buttonInput; a press, a withdrawal or the loss of the asker lowers it, and
 * the content stays active until the closing animation ends.
 */
#include "cardkit/dialogs/confirmation_panel.h"

#include "platform/engine/core/log.h"
#include "platform/ui/back_key_route.h"

namespace kelvor {

void ConfirmationPanel::OnWake() {
  if (!ClaimInstance()) return node().Destroy();
  HideConfirmationPanel();
  // The back key answers a question as its second button does.
  Use<BackKeyRoute>().Add(*this, *ContentHolder,
                          {[this] { return _buttonInput; }, [this] { negativeBtn->OnClick.Raise(); }});
}

void ConfirmationPanel::OnUpdate() {
  if (!_buttonInput || asker_) return;
  _buttonInput = false;
  HideConfirmationPanel();
}

void ConfirmationPanel::ShowConfirmationPanel(std::string msg, Callback<> positiveAction,
                                              Callback<> negativeAction, std::string positiveBtnText,
                                              std::string negativeBtnText, std::string headingText) {
  if (!node().IsActive()) return;
  Log::Info("ShowConfirmationPanel");
  HeadingText->SetText(std::move(headingText));
  MessageText->SetText(std::move(msg));
  _buttonInput = true;
  // The owner is read before positiveAction is moved away below. Without a yes action the panel
  // counts as its own asker, so OnUpdate does not withdraw the question.
  asker_ = positiveAction ? positiveAction.GetOwner() : Owner(this);
  Arm(*positiveBtn, m_PositiveBtnText, std::move(positiveBtnText), std::move(positiveAction));
  Arm(*negativeBtn, m_NegativeBtnText, std::move(negativeBtnText), std::move(negativeAction));
  ContentHolder->SetActive(true);
  anim->SetTrigger("Forward");
}

void ConfirmationPanel::Arm(Button& button, Ref<Text>& label, std::string text, Callback<> action) {
  if (!label) label = button.node().GetInChildren<Text>();
  if (label) label->SetText(std::move(text));
  button.OnClick.Set(this, [this, action = std::move(action)] {
    // The first press lowers the flag, so a second press on either button does nothing.
    if (!std::exchange(_buttonInput, false)) return;
    // Closing comes before the action, so a new question asked by the action is not hidden again.
    HideConfirmationPanel();
    action();
  });
}

void ConfirmationPanel::HideConfirmationPanel() {
  _buttonInput = false;
  if (node().IsActive()) anim->SetTrigger("Backward");
}

}  // namespace kelvor
