/*
 * Turns the host's queued events into the pointer and key state that is read during a frame.
 * BeginFrame clears last frame's key presses and hands over the queue, and Apply then folds events
 * in one by one.
 */
#include "platform/engine/host/input.h"

#include "platform/engine/host/screen.h"

namespace kelvor {

Vec2 Input::PointerPosition() const { return pointer_ / kCanvasUnitsPerWorldUnit; }

std::vector<InputEvent> Input::BeginFrame() {
  backPressed_ = spacePressed_ = false;
  return std::exchange(queue_, {});
}

void Input::Apply(const InputEvent& event) {
  using enum InputEvent::Kind;
  if (event.kind == PointerDown || event.kind == PointerMove || event.kind == PointerUp)
    pointer_ = event.position;
  // A move leaves the pressed state as it was.
  if (event.kind == PointerDown || event.kind == PointerUp) pointerDown_ = event.kind == PointerDown;
  if (event.kind == Back) backPressed_ = true;
  if (event.kind == Space) spacePressed_ = true;
}

}  // namespace kelvor
