/*
 * Each trigger restarts a countdown, during which each update draws a random ripple strength for
 * the next.
 */
#include "shell/motion/shake_controller.h"

#include "platform/engine/values/random.h"
#include "platform/ui/stage.h"

namespace kelvor {
namespace {

constexpr float kStrongestShift = 30;
constexpr float kDecayPerFrame = 0.05f;

}  // namespace

void ShakeController::SetRippleEffect(Vec2 _pos, float _friction) {
  if (_friction > 0) Friquency = _friction;
  Use<Stage>().ripple.centre = _pos;
}

void ShakeController::OnUpdate() {
  // Shows the previous update's draw; clearing Amount afterwards lets the ripple end at zero when
  // Friquency runs out.
  Use<Stage>().ripple.amplitude = Amount;
  Amount = 0;
  if (Friquency <= 0) return;
  Amount = Use<Random>().Between(-kStrongestShift, kStrongestShift);
  Friquency -= kDecayPerFrame;
}

void ShakeController::OnDisable() { Use<Stage>().ripple.amplitude = 0; }

}  // namespace kelvor
