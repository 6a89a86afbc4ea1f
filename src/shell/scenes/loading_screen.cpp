#include "shell/scenes/loading_screen.h"

#include <algorithm>

namespace kelvor::DurvKit::Utility {

float LoadingScreen::TransitIn(float duration, Action callback) {
  m_Background->SetActive(true);
  m_TransitionUIParent->blocksPointer = true;
  m_TransitionUIParent->alpha = 0;
  return Fade(_transitInSequence, 1, duration, std::move(callback));
}

float LoadingScreen::TransitOut(float duration, Action callback) {
  return Fade(_transitOutSequence, 0, duration, [this, callback = std::move(callback)] {
    m_Background->SetActive(false);
    m_TransitionUIParent->blocksPointer = false;
    ToggleProgressBar(false);
    CallIfSet(callback);
  });
}

float LoadingScreen::Fade(Tween& fade, float alpha, float duration, Action completion) {
  const float seconds = duration < 0 ? m_DefaultTransitionDuration : duration;
  if (!fade.IsPlaying())
    fade = tween::Fade(this, m_TransitionUIParent, alpha, seconds).OnComplete(std::move(completion));
  return seconds;
}

void LoadingScreen::ToggleProgressBar(bool toggle) { m_Slider->node().SetActive(toggle); }

void LoadingScreen::SetProgress(float progress) {
  _setProgressTween.Kill();
  _setProgressTween = tween::Value(this, m_Slider->Value(), std::clamp(progress, m_MinProgress, 1.f),
                                   m_ProgressFillSpeed, [this](float value) { m_Slider->SetValue(value); })
                          .SetEase(Ease::OutExpo);
}

void LoadingScreen::SetLoadingText(std::string text) { m_LoadingText->SetText(std::move(text)); }

}  // namespace kelvor::DurvKit::Utility
