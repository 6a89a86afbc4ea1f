/*
 * Slides the strip to its target point and back, with one tween for showing and one for hiding.
 */
#include "shell/ui/toast_notification.h"

namespace kelvor {

void ToastStrip::SlideIn(std::string text, bool autoHide, float duration) {
  // Completing the old show can run its Hide callback and start a slide-back, so this comes before
  // the kill.
  _showSeq.Complete();
  // The end of a running slide-back would wipe the new message.
  _hideSeq.Kill();
  m_Text->SetText(std::move(text));

  const Sequence show(this);
  show.Append(tween::MoveLocal(this, node(), m_TargetPoint->LocalPosition(), m_AnimationDuration)
                  .SetEase(Ease::OutBack));
  // A duration of 0 is kept and hides the strip right after it arrives.
  if (autoHide)
    show.AppendInterval(duration < 0 ? m_ShowDuration : duration).AppendCallback([this] { Hide(); });
  _showSeq = show;
}

void ToastStrip::Hide() {
  _hideSeq.Kill();
  _hideSeq = tween::MoveAnchored(this, node(), _initialPos, m_AnimationDuration)
                 .SetEase(Ease::InBack)
                 .OnComplete([this] { m_Text->SetText(restingText_); });
}

}  // namespace kelvor
