/*
 * Gives an object that has an image a gradient component and writes the colours and a fixed angle
 * into it; without a gradient, Paint changes nothing.
 */
#include "shell/motion/bg_gradient_controller.h"

#include "platform/ui/effects/gradient.h"
#include "platform/ui/image.h"

namespace kelvor {

void BGGradientController::OnEnable() {
  if (node().Get<Image>()) node().GetOrAdd<Gradient>();
  Paint();
}

void BGGradientController::Paint() {
  constexpr float kDownward = -90;
  Gradient* gradient = node().Get<Gradient>();
  if (!gradient) return;
  gradient->from = topColor;
  gradient->to = bottomColor;
  gradient->angle = kDownward;
}

}  // namespace kelvor
