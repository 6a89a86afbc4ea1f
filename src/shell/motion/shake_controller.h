// A ripple over the whole picture whose strength jitters for a while after each trigger.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/values/geometry.h"

namespace kelvor {

class ShakeController final : public Component, public SingleInstance<ShakeController> {
 public:
  float MaxAmount = 50;
  // The shake that is left: 1 lasts twenty frames.
  float Friquency = 0;
  // The strength that the next frame shows, in canvas units.
  float Amount = 0;

  // `_pos` is in canvas units. A `_friction` of 0 or less only moves the centre.
  void SetRippleEffect(Vec2 _pos, float _friction);

 private:
  void OnWake() override { BecomeInstance(); }
  void OnUpdate() override;
  void OnDisable() override;
};

}  // namespace kelvor
