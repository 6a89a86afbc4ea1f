/*
 * Fades a background and its loading text in and out together, and returns the seconds a caller
 * should wait. The two directions keep separate tweens, so a running fade blocks only a repeat of
 * itself.
 */
#include "classic/loading/loading_screen.h"

#include "platform/engine/core/log.h"
#include "platform/engine/scene/node.h"

namespace kelvor {

float LoadingScreen::TransitIn(float _duration, Action _callback) {
  const bool first = !std::exchange(_init_complete, true);
  if (first) Log::Info("Portrait");
  m_Background->sprite = first ? _background_Portrait : nullptr;
  // Only the colour changes; the current alpha is kept as the start of the fade.
  m_Background->color = (first ? kWhite : kBlack).WithAlpha(m_Background->color.a);
  m_Background->node().SetActive(true);
  return Fade(TransitInSequence, 1, _duration, std::move(_callback));
}

float LoadingScreen::TransitOut(float _duration, Action _callback) {
  return Fade(TransitOutSequence, 0, _duration, [this, _callback] {
    // Hidden before the callback runs, so the callback already finds the background inactive.
    m_Background->node().SetActive(false);
    CallIfSet(_callback);
  });
}

float LoadingScreen::Fade(Tween& fade, float alpha, float duration, Action completion) {
  const float seconds = FadeSeconds(duration);
  if (!fade.IsPlaying()) {
    fade = Sequence(this)
               .Append(tween::Fade(this, m_Background, alpha, seconds))
               .Join(tween::Fade(this, m_LoadingText, alpha, seconds))
               .OnComplete(std::move(completion));
  }
  return seconds;
}

}  // namespace kelvor
