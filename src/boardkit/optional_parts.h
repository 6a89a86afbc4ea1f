// A designer may leave out nearly any part of the kit's widgets. These act on a part only where it is set.
#pragma once

#include "platform/ui/controls/button.h"

namespace kelvor::DurvUI {

inline void ShowIfSet(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// Shows or hides the object that the component sits on.
inline void ShowIfSet(const Ref<Component>& part, bool shown) {
  if (part) part->node().SetActive(shown);
}

// A click raises two of the owner's events, in this order.
inline void RelayClick(const Ref<Button>& button, Owner owner, Event<>& first, Event<>& second) {
  if (!button) return;
  for (Event<>* event : {&first, &second}) button->OnClick.Add(owner, [event] { event->Raise(); });
}

}  // namespace kelvor::DurvUI
