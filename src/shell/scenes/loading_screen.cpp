/*
 * Fades the overlay in and out through one shared helper, with a separate tween for each
 * direction. Background and pointer blocking go on before the fade-in and off when the fade-out
 * completes.
 */
#include "shell/scenes/loading_screen.h"

namespace kelvor::DurvKit::Utility {

float LoadingScreen::TransitIn(float duration, Action callback) {
  m_Background->SetActive(true);
  m_TransitionUIParent->blocksPointer = true;
  m_TransitionUIParent->alpha = 0;
  return Fade(_transitInSequence, 1, duration, std::move(callback));
}

float LoadingScreen::TransitOut(float duration, Action callback) {
  // The caller's callback runs last, after the overlay has let go of the pointer.
  return Fade(_transitOutSequence, 0, duration, [this, callback = std::move(callback)] {
    m_Background->SetActive(false);
    m_TransitionUIParent->blocksPointer = false;
    ToggleProgressBar(false);
    CallIfSet(callback);
  });
}

float LoadingScreen::Fade(Tween& fade, float alpha, float duration, Action completion) {
  const float seconds = FadeSeconds(duration);
  if (!fade.IsPlaying())
    fade = tween::Fade(this, m_TransitionUIParent, alpha, seconds).OnComplete(std::move(completion));
  return seconds;
}

}  // namespace kelvor::DurvKit::Utility
