// M3Mask: dims the board behind a scoring line. Its object carries a CanvasGroup and is active at first.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "platform/ui/visual.h"

namespace kelvor::Match3 {

class M3Mask : public Component, public SingleInstance<M3Mask> {
 public:
  // Does nothing while the mask shows, even if it is fading out.
  void MaskOn();
  void MaskOff();

 private:
  void OnWake() override;
  void OnStart() override { MaskOff(); }

  Ref<CanvasGroup> canvasGroup;
};

}  // namespace kelvor::Match3
