/*
 * Turns a tween's progress into eased progress. One ease-in function per family is enough, since
 * Eased derives the out and in-out forms by mirroring it.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace kelvor {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
float Elastic(float t) { return -Expo(t) * std::sin((t - 1.075f) * 2 * kPi / 0.3f); }

float Bounce(float t) {
  const float x = (1 - t) * 2.75f;
  const auto arc = [x](float middle, float floor) { return 1 - floor - (x - middle) * (x - middle); };
  return x < 1      ? arc(0, 0)
         : x < 2    ? arc(1.5f, 0.75f)
         : x < 2.5f ? arc(2.25f, 0.9375f)
                    : arc(2.625f, 0.984375f);
}

// The ease-in form of each family, in the order of the enumeration; the other two forms are its mirror
// images.
constexpr float (*kFamilies[])(float) = {Sine, Quad, Cubic, Expo, Back, Elastic, Bounce};

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are answered here because a curve may miss them: Expo(0) is 2^-10, not 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // Relies on the enumeration's order, three forms per family after Linear. OutCubic is 8, so
  // index is 7: family 2 is Cubic, and remainder 1 is the out form.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace kelvor
