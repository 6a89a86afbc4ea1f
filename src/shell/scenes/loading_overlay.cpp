/*
 * Drives the loading bar and supplies the waits that a scene change is built from. UntilDrawnWhole
 * must run before HoldWhole, which counts from the time it records.
 */
#include "shell/scenes/loading_overlay.h"

#include <algorithm>

#include "platform/engine/core/log.h"
#include "platform/engine/time/clock.h"

namespace kelvor {

void LoadingOverlay::ToggleProgressBar(bool toggle) { m_Slider->node().SetActive(toggle); }

void LoadingOverlay::SetProgress(float progress) {
  _setProgressTween.Kill();
  // Starts from the value now on the bar, so replacing a running tween causes no jump.
  _setProgressTween = tween::Value(this, m_Slider->Value(), std::clamp(progress, m_MinProgress, 1.f),
                                   m_ProgressFillSpeed, [this](float value) { m_Slider->SetValue(value); })
                          .SetEase(Ease::OutExpo);
}

Routine LoadingOverlay::Follow(SceneOperation operation, float from, float share, float least) {
  while (!operation.IsDone()) {
    // With from 0.5, share 0.4 and progress 0.5 the bar heads for 0.7; a least of 0.8 would lift
    // that to 0.8.
    SetProgress(std::max(least, from + operation.Progress() * share));
    co_await NextFrame();
  }
}

// What is whole at a frame's routines was made so before the last drawing: tweens come after them.
Routine LoadingOverlay::UntilDrawnWhole() {
  co_await Until([this] { return IsWhole(); });
  wholeSince_ = Use<Clock>().Time();
}

Routine LoadingOverlay::HoldWhole() {
  constexpr double kLeastWholeSeconds = 0.25;
  // Whole since 10.0 and now 10.1 leaves 0.15 seconds; after 10.25 there is no wait.
  const double left = wholeSince_ + kLeastWholeSeconds - Use<Clock>().Time();
  if (left > 0) co_await Seconds(static_cast<float>(left));
}

Routine TurnScreen(ScreenOrientation orientation) {
  Screen& screen = Use<Screen>();
  if (screen.Orientation() == orientation) co_return;
  Log::Info("SceneLoader: Changing orientation to {}", NameOf(orientation));
  screen.RequestOrientation(orientation);
  while (screen.Orientation() != orientation) {
    Log::Info("SceneLoader: Waiting until orientation change finishes");
    co_await NextFrame();
  }
}

}  // namespace kelvor
