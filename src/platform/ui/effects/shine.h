// Shine: a slanted band of light that sweeps across its object's rectangle, over and over, while enabled.
#pragma once

#include "platform/ui/visual.h"

namespace kelvor {

class Shine : public Graphic {
 public:
  Shine() { color = kWhite.WithAlpha(0.55f); }

  float sweepSeconds = 0.8f;
  float pauseSeconds = 0.4f;
  // As a fraction of the rectangle's width.
  float bandWidth = 0.5f;
  // Keeps the light off rounded corners.
  float margin = 6;

  void Paint(Painter& painter) const override;

 private:
  void OnEnable() override;

  double startedAt_ = 0;
};

}  // namespace kelvor
