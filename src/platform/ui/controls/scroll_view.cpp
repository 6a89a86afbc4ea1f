/*
 * Moves the content by drag, wheel or code and lets it glide on after a drag. Every move goes
 * through MoveTo, which holds it within Travel and leaves a locked axis alone. Dragged adds up the
 * frame's movement, from which OnUpdate derives the gliding speed.
 */
#include "platform/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/time/clock.h"

namespace kelvor {
namespace {

constexpr float kUnitsPerNotch = 120;
constexpr float kSpeedLeftAfterASecond = 0.02f;
constexpr float kRestingSpeed = 10;

}  // namespace

void ScrollView::OnWake() {
  PointerTarget::OnWake();
  node().GetOrAdd<ClipRect>();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

Rect ScrollView::Travel() const {
  const Rect& view = node().LocalRect();
  const Rect& inner = content->LocalRect();
  const Vec2 low = view.max - inner.max;
  const Vec2 high = view.min - inner.min;
  // A view from 0 to 100 and content from 0 to 300 give a y from -200, tops level, to 0, bottoms
  // level. Content only 40 high gives 60 for both, which pins it to the top; x is pinned to the
  // left likewise.
  return {{std::min(low.x, high.x), low.y}, {high.x, std::max(low.y, high.y)}};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect travel = Travel();
  const Vec2 moved = travel.max - content->LocalPosition();
  return {travel.Width() > 0 ? moved.x / travel.Width() : 0,
          travel.Height() > 0 ? moved.y / travel.Height() : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  velocity_ = {};
  MoveTo(Travel().At(Vec2{1, 1} - position));
}

void ScrollView::MoveTo(Vec2 position) {
  const Rect travel = Travel();
  const Vec2 now = content->LocalPosition();
  content->SetLocalPosition({horizontal ? std::clamp(position.x, travel.min.x, travel.max.x) : now.x,
                             vertical ? std::clamp(position.y, travel.min.y, travel.max.y) : now.y});
}

void ScrollView::Dragged(PointerData data) {
  const Affine& toCanvas = node().ToCanvas();
  // The delta is in canvas units; going through the inverse transform turns it into this object's
  // own.
  const Vec2 step = toCanvas.Unapply(toCanvas.origin + data.delta);
  draggedThisFrame_ = draggedThisFrame_ + step;
  MoveTo(content->LocalPosition() + step);
}

bool ScrollView::Scrolled(float notches) {
  MoveTo(content->LocalPosition() + (vertical ? Vec2{0, -1} : Vec2{1, 0}) * (notches * kUnitsPerNotch));
  return true;
}

void ScrollView::OnUpdate() {
  const float seconds = Use<Clock>().DeltaTime();
  // The speed below is divided by the time passed, so frames in which the clock stands still are
  // skipped.
  if (!content || seconds <= 0) return;
  const Vec2 dragged = std::exchange(draggedThisFrame_, {});
  if (dragging_) {
    // Averages with the last speed, so holding still before letting go halves it each frame and
    // the glide fades.
    velocity_ = Lerp(velocity_, dragged / seconds, 0.5f);
    return;
  }
  // The power makes the slowing independent of frame rate: two half-second steps leave the same
  // 0.02 as one full second.
  velocity_ =
      velocity_.Length() < kRestingSpeed ? Vec2{} : velocity_ * std::pow(kSpeedLeftAfterASecond, seconds);
  MoveTo(content->LocalPosition() + velocity_ * seconds);
}

}  // namespace kelvor
