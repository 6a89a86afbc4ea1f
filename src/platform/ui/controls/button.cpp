/*
 * Turns pointer gestures into a button's events, raising those about state only when the state
 * really changes.
 */
#include "platform/ui/controls/button.h"

namespace kelvor {

void Button::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) OnInteractableChanged.Raise(interactable);
}

void Button::Clicked(PointerData) {
  OnPointerClick.Raise();
  if (interactable_) OnClick.Raise();
}

void Button::SetHeld(bool held) {
  if (std::exchange(held_, held) != held) OnHeld.Raise(held);
}

}  // namespace kelvor
