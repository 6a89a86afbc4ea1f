/*
 * Shows one of two nodes by value; a click flips it before raising the event, so the listener
 * reads the new value.
 */
#include "shell/ui/toggle_button.h"

namespace kelvor::DurvKit::UI {

void ToggleButton::SetValue(bool _val) {
  value = _val;
  m_OnState->SetActive(value);
  m_OffState->SetActive(!value);
}

void ToggleButton::OnToggleClicked() {
  SetValue(!value);
  updateEvent.Raise();
}

}  // namespace kelvor::DurvKit::UI
