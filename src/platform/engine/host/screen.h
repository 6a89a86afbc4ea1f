// The canvas that everything is laid out on. Reached as Use<Screen>().
#pragma once

#include <string_view>

#include "platform/engine/core/event.h"
#include "platform/engine/core/service.h"
#include "platform/engine/values/geometry.h"

namespace kelvor {

// Canvas and world both have (0, 0) in the centre of the screen.
inline constexpr Vec2 kPortraitCanvas{1080, 1920};
inline constexpr float kCanvasUnitsPerWorldUnit = 192;

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };
std::string_view NameOf(ScreenOrientation orientation);

// Canvas units at the top and bottom that something else, such as a banner, has taken.
struct Insets {
  float top = 0;
  float bottom = 0;
  friend bool operator==(Insets, Insets) = default;
};

class Screen : public Service {
 public:
  ScreenOrientation Orientation() const { return orientation_; }
  bool IsLandscape() const;
  // The screen turns at the start of the next frame.
  void RequestOrientation(ScreenOrientation orientation) { requested_ = orientation; }

  Vec2 CanvasSize() const;
  Rect CanvasRect() const { return {CanvasSize() * -0.5f, CanvasSize() * 0.5f}; }

  Insets SafeInsets() const { return insets_; }
  void SetSafeInsets(Insets insets);

  // The canvas size or the insets changed.
  Event<> OnChanged;
  bool neverSleep = false;
  // An upper bound: frames never come faster than the display's.
  int targetFrameRate = 60;

 private:
  void Pump() override;

  ScreenOrientation orientation_ = ScreenOrientation::Portrait;
  ScreenOrientation requested_ = orientation_;
  Insets insets_;
};

}  // namespace kelvor
