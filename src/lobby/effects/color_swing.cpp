/*
 * Each tint takes half of Duration and, on completion, starts the next with the colours swapped,
 * so the swing goes on until Tweener is killed.
 */
#include "lobby/effects/color_swing.h"

namespace kelvor::Utils {

void ColorSwing::OnStart() {
  if (StartOnAwake) StartSwing();
}

void ColorSwing::StartSwing() {
  Tweener.Kill();
  Swing(colorA, colorB);
}

void ColorSwing::Swing(Color from, Color to) {
  color = from;
  Tweener = tween::Tint(this, this, to, Duration / 2).OnComplete([=, this] { Swing(to, from); });
}

}  // namespace kelvor::Utils
