/*
 * Draws a band as two columns of quads per row, brightest along its middle and clear at both
 * sides. Its place follows from the time since the object was last enabled, so Paint changes no
 * state.
 */
#include "platform/ui/effects/shine.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/time/clock.h"
#include "platform/ui/painter.h"

namespace kelvor {
namespace {

constexpr float kSlant = 0.4f;
constexpr int kRows = 4;

}  // namespace

void Shine::OnEnable() { startedAt_ = Use<Clock>().Time(); }

void Shine::Paint(Painter& painter) const {
  const auto seconds =
      static_cast<float>(std::fmod(Use<Clock>().Time() - startedAt_, sweepSeconds + pauseSeconds));
  const Rect area{painter.Area().min + Vec2{margin, margin}, painter.Area().max - Vec2{margin, margin}};
  if (seconds >= sweepSeconds || area.Width() <= 0) return;

  const float half = area.Width() * bandWidth / 2;
  // Starts and ends with the whole band outside: at first its top right corner just touches the
  // left side, at last its bottom left corner touches the right side.
  const float bottomMiddle =
      Lerp(area.min.x - half - area.Height() * kSlant, area.max.x + half, seconds / sweepSeconds);
  // Across the band from -1 to 1; where the rectangle cuts it off, the light is as bright as it is at the
  // cut.
  const auto corner = [&](int row, float across) {
    const float up = area.Height() * static_cast<float>(row) / kRows;
    const float middle = bottomMiddle + up * kSlant;
    // Outside the area both ends of a quad clamp to the same x, so it has no width. The light is
    // worked out after the clamp.
    const float x = std::clamp(middle + across * half, area.min.x, area.max.x);
    const float light = std::max(0.f, 1 - std::abs(x - middle) / half);
    return Painter::Corner{{x, area.min.y + up}, {}, color.WithAlpha(color.a * light)};
  };
  painter.Begin(Sprite());
  for (int row = 0; row < kRows; ++row) {
    for (const float left : {-1.f, 0.f}) {
      painter.Quad(
          {corner(row, left), corner(row, left + 1), corner(row + 1, left + 1), corner(row + 1, left)});
    }
  }
}

}  // namespace kelvor
