/*
 * Holds a value within a range and lays out the bar to match. Pointer and code both go through
 * SetValue, which clamps and raises the event only on a change.
 */
#include "platform/ui/controls/slider.h"

#include <algorithm>
#include <stdexcept>

namespace kelvor {

void Slider::SetValue(float value) {
  value = std::clamp(value, min_, max_);
  if (std::exchange(value_, value) == value) return;
  Show();
  OnValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
  // Written as a negation so that NaN is refused too.
  if (!(min < max)) throw std::invalid_argument("A slider's maximum must be above its minimum");
  min_ = min;
  max_ = max;
  SetValue(value_);
  // SetValue returns early when the value still fits, yet its place has moved: 1 in 0 to 1 fills
  // the bar, in 0 to 4 a quarter.
  Show();
}

void Slider::Released(PointerData) {
  if (interactable) OnReleased.Raise();
}

void Slider::Dragged(PointerData data) {
  const Rect& track = node().LocalRect();
  if (interactable && track.Width() > 0) {
    SetValue(Lerp(min_, max_, (node().ToCanvas().Unapply(data.position).x - track.min.x) / track.Width()));
  }
}

void Slider::Show() {
  const float filled = (value_ - min_) / (max_ - min_);
  if (fill) fill->SetAnchors(fill->AnchorMin(), {filled, fill->AnchorMax().y});
  if (handle) handle->SetAnchors({filled, handle->AnchorMin().y}, {filled, handle->AnchorMax().y});
}

}  // namespace kelvor
