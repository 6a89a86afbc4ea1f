#include "platform/ui/controls/slider.h"

#include <algorithm>

namespace kelvor {

void Slider::SetValue(float value) {
  value = std::clamp(value, 0.f, 1.f);
  if (std::exchange(value_, value) == value) return;
  Show();
  OnValueChanged.Raise(value);
}

void Slider::Dragged(PointerData data) {
  const Rect& track = node().LocalRect();
  if (interactable && track.Width() > 0) {
    SetValue((node().ToCanvas().Unapply(data.position).x - track.min.x) / track.Width());
  }
}

void Slider::Show() {
  if (fill) fill->SetAnchors(fill->AnchorMin(), {value_, fill->AnchorMax().y});
  if (handle) handle->SetAnchors({value_, handle->AnchorMin().y}, {value_, handle->AnchorMax().y});
}

}  // namespace kelvor
