/*
 * Holds the canvas's orientation and insets, and raises OnChanged when a newly set value differs
 * from the old one. Insets apply at once, while a requested orientation waits for Pump.
 */
#include "platform/engine/host/screen.h"

namespace kelvor {

std::string_view NameOf(ScreenOrientation orientation) {
  constexpr std::string_view kNames[] = {"Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight"};
  // The names must keep the order of the enumerators, whose values index them.
  return kNames[static_cast<int>(orientation)];
}

bool Screen::IsLandscape() const {
  return orientation_ == ScreenOrientation::LandscapeLeft ||
         orientation_ == ScreenOrientation::LandscapeRight;
}

Vec2 Screen::CanvasSize() const {
  return IsLandscape() ? Vec2{kPortraitCanvas.y, kPortraitCanvas.x} : kPortraitCanvas;
}

void Screen::SetSafeInsets(Insets insets) {
  if (std::exchange(insets_, insets) != insets) OnChanged.Raise();
}

void Screen::Pump() {
  if (std::exchange(orientation_, requested_) != requested_) OnChanged.Raise();
}

}  // namespace kelvor
