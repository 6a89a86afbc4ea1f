/*
 * Routes raw pointer events to targets. A press looks up the topmost target and remembers it,
 * together with the nearest target from there upward that takes drags; moves and the release then
 * go to these two, wherever the pointer is. A move past the threshold turns the press into a drag.
 */
#include "platform/ui/pointer_target.h"

#include <vector>

#include "platform/engine/host/input.h"
#include "platform/ui/stage.h"

namespace kelvor {

// Turns the pointer's events into the gestures of the targets.
class PointerRouter : public Service, public AppState {
  static constexpr float kDragThreshold = 14;

  using Gesture = void (PointerTarget::*)(PointerData);

  void OnInput(const InputEvent& event) override {
    using enum InputEvent::Kind;
    if (event.kind == PointerDown) Press(event.position);
    if (event.kind == PointerMove) Move(event.position);
    if (event.kind == PointerUp) Release(event.position);
    if (event.kind == Scroll) {
      const Stage::Hit hit = Use<Stage>().HitTest(event.position);
      // The test itself delivers the wheel, so the search ends at the first target that returns
      // true.
      if (hit.interactable)
        Nearest(hit.target, [&](PointerTarget& target) { return target.Scrolled(event.scroll); });
    }
  }

  void Press(Vec2 position) {
    // A second press without a release in between first ends the old one at its last point, so its
    // targets still hear their release.
    if (pressed_ || dragged_) Release(last_);
    const Stage::Hit hit = Use<Stage>().HitTest(position);
    // A target that is not interactable swallows the press; nothing beneath it is tried.
    if (!hit.interactable) return;
    pressed_ = hit.target;
    dragged_ = Nearest(hit.target, [](const PointerTarget& target) { return target.TakesDrags(); });
    origin_ = last_ = position;
    SendToObject(pressed_, &PointerTarget::Pressed, {position});
  }

  void Move(Vec2 position) {
    // The last position moves on even when nothing is dragged, as the next delta and a forced
    // release start from it.
    const PointerData data{position, position - std::exchange(last_, position)};
    if (!dragged_ || data.delta == Vec2{}) return;
    if (!dragging_) {
      // Steps below the threshold are not made up for: moves to 10 and then to 20 begin the drag
      // with a delta of 10.
      if (Distance(position, origin_) < kDragThreshold) return;
      dragging_ = true;
      // When another object takes the drag, the pressed one is released now and forgotten, so the
      // later Release sends it no click. A target that drags itself stays pressed and is clicked
      // if the pointer ends on it.
      if (pressed_ != dragged_)
        SendToObject(std::exchange(pressed_, nullptr), &PointerTarget::Released, data);
      Send(dragged_, &PointerTarget::DragBegan, data);
    }
    Send(dragged_, &PointerTarget::Dragged, data);
  }

  void Release(Vec2 position) {
    // Delivers the last step, which may also begin or continue a drag, before the press ends.
    Move(position);
    const Ref<PointerTarget> pressed = std::exchange(pressed_, nullptr);
    const Ref<PointerTarget> dragged = std::exchange(dragged_, nullptr);
    // Tested before any handler runs, so that what Released moves or hides cannot change whether
    // this was a click.
    const Stage::Hit hit = pressed ? Use<Stage>().HitTest(position) : Stage::Hit{};
    SendToObject(pressed, &PointerTarget::Released, {position});
    if (hit.interactable && hit.target == pressed) SendToObject(pressed, &PointerTarget::Clicked, {position});
    if (std::exchange(dragging_, false)) Send(dragged, &PointerTarget::DragEnded, {position});
  }

  static void Send(const Ref<PointerTarget>& target, Gesture gesture, PointerData data) {
    if (target && target->IsRunning()) Guarded([&] { (*target.*gesture)(data); });
  }

  // The topmost target takes the press, and every other target of its object hears it, its release and its
  // click too: a locked button still gives way under the finger while a trigger on it answers.
  static void SendToObject(const Ref<PointerTarget>& target, Gesture gesture, PointerData data) {
    if (!target) return;
    // Collected before the calls, since a handler may add or remove components. Send then checks
    // each target again.
    std::vector<Ref<PointerTarget>> targets;
    for (const auto& component : target->node().Components()) {
      auto* each = dynamic_cast<PointerTarget*>(component.get());
      if (each && each->IsEnabled()) targets.emplace_back(each);
    }
    for (const Ref<PointerTarget>& each : targets) Send(each, gesture, data);
  }

  template <class Test>
  static PointerTarget* Nearest(const Ref<PointerTarget>& start, Test test) {
    if (!start || test(*start)) return start.Get();
    // Looks at one target on each ancestor and passes over those that are not running.
    for (Node* node = start->node().Parent(); node; node = node->Parent()) {
      PointerTarget* target = node->Get<PointerTarget>();
      if (target && target->IsRunning() && test(*target)) return target;
    }
    return nullptr;
  }

  Ref<PointerTarget> pressed_;
  Ref<PointerTarget> dragged_;
  Vec2 origin_;
  Vec2 last_;
  bool dragging_ = false;
};

void PointerTarget::OnWake() { Use<PointerRouter>(); }

}  // namespace kelvor
