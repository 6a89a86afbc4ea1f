/*
 * Show and Hide first complete the stored sequence, then either set the pose at once or let Slide
 * build a new one. The pose to return to is recorded in OnStart, so a Hide before that would use
 * the fields' defaults.
 */
#include "shell/motion/slide_menu.h"

#include "platform/engine/scene/node.h"

namespace kelvor {

void SlideMenu::OnStart() {
  initialPosition = node().LocalPosition();
  initialRotation = node().Rotation();
  initialScale = node().Scale();
}

void SlideMenu::Show(bool _instant) {
  showHideSequence.Complete();
  if (!_instant) return Slide(true);
  if (m_PositionAnimationProp.m_Enabled) node().SetLocalPosition(m_PositionAnimationProp.m_Target);
  if (m_RotationAnimationProp.m_Enabled) node().SetRotation(m_RotationAnimationProp.m_Target);
  if (m_ScaleAnimationProp.m_Enabled) node().SetScale(m_ScaleAnimationProp.m_Target);
}

void SlideMenu::Hide(bool _instant) {
  showHideSequence.Complete();
  if (!_instant) return Slide(false);
  node().SetLocalPosition(initialPosition).SetRotation(initialRotation).SetScale(initialScale);
}

void SlideMenu::Slide(bool showing) {
  const Sequence sequence(this);
  // Generic because position and scale are Vec2 while rotation is a float. Showing heads for the
  // channel's target, hiding for the recorded pose, each with its own delay, duration and ease.
  const auto add = [&](const auto& channel, auto initial, auto makeTween) {
    if (!channel.m_Enabled) return;
    if (showing) {
      sequence.Insert(channel.m_ShowDelay,
                      makeTween(channel.m_Target, channel.m_ShowDuration).SetEase(channel.m_ShowEase));
    } else {
      sequence.Insert(channel.m_HideDelay,
                      makeTween(initial, channel.m_HideDuration).SetEase(channel.m_HideEase));
    }
  };
  add(m_PositionAnimationProp, initialPosition,
      [&](Vec2 to, float seconds) { return tween::MoveLocal(this, node(), to, seconds); });
  add(m_RotationAnimationProp, initialRotation,
      [&](float to, float seconds) { return tween::Rotate(this, node(), to, seconds); });
  add(m_ScaleAnimationProp, initialScale,
      [&](Vec2 to, float seconds) { return tween::Scale(this, node(), to, seconds); });
  // Kept so that the next Show or Hide can complete this move.
  showHideSequence = sequence;
}

}  // namespace kelvor
