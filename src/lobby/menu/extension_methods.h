// Listens to one gesture of an event trigger and is told where the pointer is.
#pragma once

#include "platform/engine/host/input.h"
#include "platform/ui/controls/event_trigger.h"

namespace kelvor::ExtensionMethods {

// AddListener(trigger, &EventTrigger::OnPointerClick, {this, listener}). Earlier listeners stay.
inline void AddListener(EventTrigger& trigger, Event<> EventTrigger::*gesture,
                        const Callback<PointerData>& listener) {
  (trigger.*gesture).Add(listener.GetOwner(), [listener] {
    listener({Use<Input>().PointerCanvasPosition()});
  });
}

}  // namespace kelvor::ExtensionMethods
