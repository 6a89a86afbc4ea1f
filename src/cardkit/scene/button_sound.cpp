/*
 * Turns pointer events into a click sound, a shrink and an optional rotation punch. Waking binds
 * the events, and starting records the scale and rotation at rest. A press begins from that
 * recorded pose and a release scales back to it, so repeated presses do not add up.
 */
#include "cardkit/scene/button_sound.h"

#include "platform/engine/core/log.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/event_trigger.h"
#include "shell/sound/clip_tables.h"

namespace kelvor {
namespace {

constexpr float kPressSeconds = 0.1f;
constexpr float kJoltSeconds = 0.25f;

}  // namespace

void ButtonSound::OnWake() {
  if (Button* button = node().Get<Button>()) {
    button->OnPointerClick.Bind(this, [this] { OnPointerClick(); });
    // A Button reports press and release as one flag, which is split here into the down and up
    // handlers.
    button->OnHeld.Bind(this, [this](bool held) { held ? OnPointerDown() : OnPointerUp(); });
    return;
  }
  EventTrigger& trigger = node().GetOrAdd<EventTrigger>();
  trigger.OnPointerClick.Bind(this, [this] { OnPointerClick(); });
  trigger.OnPointerDown.Bind(this, [this] { OnPointerDown(); });
  trigger.OnPointerUp.Bind(this, [this] { OnPointerUp(); });
}

void ButtonSound::OnStart() {
  OrininalSCale = node().Scale();
  OriginalRotation = node().Rotation();
}

void ButtonSound::OnPointerClick() {
  Log::Info("Button Clicked");
  const auto clips = CommonUIAudioClips::instance();
  if (clips && AudioManager::instance()) AudioManager::instance()->PlayAudioClip(clips->BUTTON_CLICK);
}

void ButtonSound::OnPointerDown() {
  // Both tweens stop before the pose is reset, or they could go on changing it. At the default
  // multiplier a rest scale of 1 then shrinks to 0.96.
  tweenerA.Kill();
  tweenerB.Kill();
  node().SetRotation(OriginalRotation).SetScale(OrininalSCale);
  if (!node().Get<Button>()) return Log::Info("No Button");
  tweenerA = tween::Scale(this, node(), OrininalSCale * ScaleMultiplier, kPressSeconds);
  if (punch) tweenerB = tween::PunchRotation(this, node(), punchFactor, kJoltSeconds);
}

void ButtonSound::OnPointerUp() { tweenerA = tween::Scale(this, node(), OrininalSCale, kPressSeconds); }

}  // namespace kelvor
