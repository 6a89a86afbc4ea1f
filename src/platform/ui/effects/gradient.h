// Gradient: shades the graphics of its object from one colour to another.
#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/values/color.h"
#include "platform/engine/values/geometry.h"

namespace kelvor {

class Gradient : public Component {
 public:
  explicit Gradient(Color from = kWhite, Color to = kWhite, float angle = -90)
      : from(from), to(to), angle(angle) {}

  Color from;
  Color to;
  // The direction in which `from` turns into `to`: -90 is downward, 0 to the right.
  float angle;

  Color At(const Rect& area, Vec2 point) const;
};

}  // namespace kelvor
