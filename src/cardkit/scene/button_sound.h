// ButtonSound: what a press feels like. The button shrinks while held, may jolt, and clicks.
#pragma once

#include "platform/engine/scene/component.h"
#include "platform/tween/tween.h"

namespace kelvor {

// It hears the pointer through the Button on its object, or else through an event trigger.
class ButtonSound : public Component {
 public:
  float ScaleMultiplier = 0.96f;
  bool punch = false;
  // Degrees.
  float punchFactor = 1;

  virtual void OnPointerClick();
  virtual void OnPointerDown();
  virtual void OnPointerUp();

 private:
  void OnWake() override;
  void OnStart() override;

  Vec2 OrininalSCale{1, 1};
  float OriginalRotation = 0;
  Tween tweenerA;
  Tween tweenerB;
};

}  // namespace kelvor
