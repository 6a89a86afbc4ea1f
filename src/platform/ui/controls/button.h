// Button: a target that raises OnClick.
#pragma once

#include "platform/ui/pointer_target.h"

namespace kelvor {

class Button : public PointerTarget {
 public:
  Event<> OnClick;
  // For its look: held down or let go, and usable or not.
  Event<bool> OnHeld;
  Event<bool> OnInteractableChanged;

  // A button that is not interactable still shields what lies under it.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);

 private:
  void Pressed(PointerData) override { SetHeld(interactable_); }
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
