// The curves a tween can follow.
#pragma once

namespace kelvor {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  // A flash swings between start and end. A single swing, the only kind here, follows the quadratic curve.
  InOutFlash = InOutQuad,
};

// Exactly 0 at t = 0 and exactly 1 at t = 1.
float Eased(Ease ease, float t);

}  // namespace kelvor
