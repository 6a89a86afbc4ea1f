// Paints a vertical gradient on the image of its own object, when it is enabled and when it is disabled.
#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/values/color.h"

namespace kelvor {

class BGGradientController final : public Component {
 public:
  Color topColor;
  Color bottomColor;

 private:
  void OnEnable() override;
  void OnDisable() override { Paint(); }
  void Paint();
};

}  // namespace kelvor
