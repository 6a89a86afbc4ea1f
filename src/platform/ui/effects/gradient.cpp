/*
 * Shades a point by how far it lies along the gradient's direction.
 */
#include "platform/ui/effects/gradient.h"

#include <algorithm>
#include <cmath>

namespace kelvor {

Color Gradient::At(const Rect& area, Vec2 point) const {
  const Vec2 direction = Direction(angle);
  const Vec2 offset = (point - area.Centre()) * direction;
  // The area's extent along the direction: 100 by 50 at -90 gives 50.
  const float span = std::abs(area.Width() * direction.x) + std::abs(area.Height() * direction.y);
  return span > 0 ? Lerp(from, to, std::clamp(0.5f + (offset.x + offset.y) / span, 0.f, 1.f)) : from;
}

}  // namespace kelvor
