// LoadingScreen: the overlay that covers every wait, with a line of text and a progress bar.
#pragma once

#include <string>

#include "platform/engine/single_instance.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/text.h"

namespace kelvor::DurvKit::Utility {

class LoadingScreen : public Component, public SingleInstance<LoadingScreen> {
 public:
  Ref<Node> m_Background;
  Ref<CanvasGroup> m_TransitionUIParent;
  Ref<Text> m_LoadingText;
  Ref<Slider> m_Slider;
  float m_ProgressFillSpeed = 0.4f;
  float m_MinProgress = 0.1f;
  float m_DefaultTransitionDuration = 0.3f;
  std::string m_DefaultLoadingText = "Loading...";

  // Both answer the length of the fade; a negative duration means the default. A fade of the same kind that
  // is still running goes on, with the completion it was started with.
  float TransitIn(float duration, Action callback = {});
  float TransitOut(float duration, Action callback = {});

  void ToggleProgressBar(bool toggle);
  void SetProgress(float progress);
  void SetLoadingText(std::string text);
  void ResetLoadingText() { SetLoadingText(m_DefaultLoadingText); }

 private:
  void OnWake() override { BecomeInstance(); }
  float Fade(Tween& fade, float alpha, float duration, Action completion);

  Tween _transitInSequence;
  Tween _transitOutSequence;
  Tween _setProgressTween;
};

}  // namespace kelvor::DurvKit::Utility
