/*
 * Builds, inverts and measures plane transforms, and intersects rectangles.
 */
#include "platform/engine/values/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvor {

float Vec2::Length() const { return std::sqrt(x * x + y * y); }

Vec2 Direction(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
  // The upper corner never falls below the lower one, so rectangles that lie apart give an empty
  // one: 0 to 2 and 5 to 6 give 5 to 5.
  return {low,
          {std::max(low.x, std::min(max.x, other.max.x)), std::max(low.y, std::min(max.y, other.max.y))}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 along = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
  // The y axis is the x axis turned by 90 degrees, each then scaled by its own factor.
  return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
}

Vec2 Affine::Unapply(Vec2 p) const {
  const float determinant = Determinant();
  if (determinant == 0) return {};
  const Vec2 v = p - origin;
  return Vec2{v.x * yAxis.y - v.y * yAxis.x, v.y * xAxis.x - v.x * xAxis.y} / determinant;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 half = rect.Size() * 0.5f;
  // The absolute values add up the furthest any corner gets from the centre, whatever the signs of
  // rotation or mirroring.
  const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                   std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
  const Vec2 centre = Apply(rect.Centre());
  return {centre - reach, centre + reach};
}

}  // namespace kelvor
