// AlwaysSpin: turns its object without end.
#pragma once

#include "platform/engine/scene/node.h"
#include "platform/tween/tween.h"

namespace kelvor::Utils {

class AlwaysSpin : public Component {
  static constexpr float kDegreesASecond = 45;

  void OnStart() override {
    // Each loop adds 45 degrees in one second to where the last one ended, and the linear ease
    // keeps the speed even across the joins.
    tweener = tween::Rotate(this, node(), kDegreesASecond, 1)
                  .SetEase(Ease::Linear)
                  .SetLoops(kForever, LoopType::Incremental);
  }

  Tween tweener;
};

}  // namespace kelvor::Utils
