// What the scene loaders share: a loading screen's text and progress bar, and the turning of the screen.
#pragma once

#include <string>

#include "platform/engine/host/screen.h"
#include "platform/engine/scene/scenes.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/text.h"

namespace kelvor {

class LoadingOverlay : public Component {
 public:
  Ref<Text> m_LoadingText;
  Ref<Slider> m_Slider;
  float m_ProgressFillSpeed = 0.4f;
  float m_MinProgress = 0.1f;
  float m_DefaultTransitionDuration = 0.3f;

  void ToggleProgressBar(bool toggle);
  void SetProgress(float progress);
  void SetLoadingText(std::string text) { m_LoadingText->SetText(std::move(text)); }

  // Waits for an operation, and shows its progress on the part of the bar that begins at `from` and is
  // `share` long, but never less than `least`.
  Routine Follow(SceneOperation operation, float from, float share, float least = 0);
  // Waits until a frame has been drawn with the cover whole. A fade may end later than its loader was told,
  // when a longer one was already running; and the work of a scene change can hold the next frame back for a
  // while. Begun before, that work would leave the scene beneath showing through the cover all that time.
  Routine UntilDrawnWhole();
  // Keeps the cover whole until it has stood so for a moment since UntilDrawnWhole, so that the logo and the
  // bar that it shows while whole are seen for a moment rather than as a blink in a quick change of scene.
  Routine HoldWhole();

 protected:
  virtual bool IsWhole() const = 0;
  // A negative duration means the default.
  float FadeSeconds(float duration) const { return duration < 0 ? m_DefaultTransitionDuration : duration; }

 private:
  Tween _setProgressTween;
  double wholeSince_ = 0;
};

// Waits until the screen has that orientation.
Routine TurnScreen(ScreenOrientation orientation);

}  // namespace kelvor
