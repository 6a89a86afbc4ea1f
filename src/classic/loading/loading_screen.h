// LoadingScreen: the classic loader's cover. It shows a picture the first time and is black after that.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "platform/ui/image.h"
#include "shell/scenes/loading_overlay.h"

namespace kelvor {

class LoadingScreen : public LoadingOverlay, public SingleInstance<LoadingScreen> {
 public:
  // Its object is active, and shields the scenes from the pointer, only while the screen shows.
  Ref<Image> m_Background;
  Sprite _background_Landscape;
  Sprite _background_Portrait;

  // Both answer the length of the fade; a negative duration means the default. While a fade of the same kind
  // still runs, that one goes on and `_callback` is dropped.
  float TransitIn(float _duration, Action _callback = {});
  float TransitOut(float _duration, Action _callback = {});

  void ResetLoadingText() { SetLoadingText("Loading..."); }

 private:
  void OnWake() override { BecomeInstance(); }
  bool IsWhole() const override { return m_Background->color.a >= 1; }
  float Fade(Tween& fade, float alpha, float duration, Action completion);

  Tween TransitInSequence;
  Tween TransitOutSequence;
  bool _init_complete = false;
};

}  // namespace kelvor
