// Button: a target that raises OnClick.
#pragma once

#include "platform/ui/pointer_target.h"

namespace kelvor {

class Button : public PointerTarget {
 public:
  // Only while it is interactable.
  Event<> OnClick;
  // For its feel, usable or not: every click, and held down or let go.
  Event<> OnPointerClick;
  Event<bool> OnHeld;
  // For its look.
  Event<bool> OnInteractableChanged;

  // A button that is not interactable still shields what lies under it.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);

 private:
  void Pressed(PointerData) override { SetHeld(true); }
  void Released(PointerData) override { SetHeld(false); }
  void Clicked(PointerData) override;
  void OnDisable() override { SetHeld(false); }
  void SetHeld(bool held);

  bool interactable_ = true;
  bool held_ = false;
};

// co_await Clicked(button)
inline Raised<> Clicked(const Ref<Button>& button) { return Raised<>(button->OnClick); }

}  // namespace kelvor
