/*
 * Applies each component's effect to the draw state handed to it, and builds the tweens that
 * animate opacity and colour. Canvas overwrites its fields, while CanvasGroup and ClipRect can
 * only narrow what they receive.
 */
#include "platform/ui/visual.h"

#include <algorithm>

#include "platform/engine/host/screen.h"

namespace kelvor {

void Canvas::Affect(DrawState& state) const {
  state.layer = layer;
  state.order = order;
  state.clip = Use<Screen>().CanvasRect();
}

void CanvasGroup::Affect(DrawState& state) const {
  // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
  state.alpha *= std::clamp(alpha, 0.f, 1.f);
  state.takesPointer &= blocksPointer;
  state.interactable &= interactable;
}

void ClipRect::Affect(DrawState& state) const { state.clip = state.clip.Intersection(node().CanvasBounds()); }

namespace tween {

Tween Fade(Owner owner, Ref<CanvasGroup> group, float alpha, float seconds) {
  return Field(std::move(owner), std::move(group), &CanvasGroup::alpha, alpha, seconds);
}

Tween Fade(Owner owner, Ref<Graphic> graphic, float alpha, float seconds) {
  // `graphic` is copied, not moved, because the capture reads it in the same call and arguments
  // have no fixed order.
  return Make(std::move(owner), graphic, seconds, [alpha, target = graphic.Get()]() -> Apply {
    return [=, from = target->color.a](float t) { target->color.a = Lerp(from, alpha, t); };
  });
}

Tween Tint(Owner owner, Ref<Graphic> graphic, Color color, float seconds) {
  return Field(std::move(owner), std::move(graphic), &Graphic::color, color, seconds);
}

}  // namespace tween
}  // namespace kelvor
