// LoadingScreen: the overlay that covers every wait, with a line of text and a progress bar.
#pragma once

#include <string>

#include "platform/engine/core/single_instance.h"
#include "shell/scenes/loading_overlay.h"

namespace kelvor::DurvKit::Utility {

class LoadingScreen : public LoadingOverlay, public SingleInstance<LoadingScreen> {
 public:
  Ref<Node> m_Background;
  Ref<CanvasGroup> m_TransitionUIParent;
  std::string m_DefaultLoadingText = "Loading...";

  // Both answer the length of the fade; a negative duration means the default. A fade of the same kind that
  // is still running goes on, with the completion it was started with.
  float TransitIn(float duration, Action callback = {});
  float TransitOut(float duration, Action callback = {});

  void ResetLoadingText() { SetLoadingText(m_DefaultLoadingText); }

 private:
  void OnWake() override { BecomeInstance(); }
  bool IsWhole() const override { return m_TransitionUIParent->alpha >= 1; }
  float Fade(Tween& fade, float alpha, float duration, Action completion);

  Tween _transitInSequence;
  Tween _transitOutSequence;
};

}  // namespace kelvor::DurvKit::Utility
