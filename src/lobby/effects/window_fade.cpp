/*
 * Open and Close both go through Fade, which holds the one running tween. Close hides the window
 * from that tween's completion, and Shut brings the completion about at once.
 */
#include "lobby/effects/window_fade.h"

namespace kelvor {

Tween WindowFade::Open(Owner owner, Node& window) {
  const Tween fade = Fade(std::move(owner), window, 0, 1);
  // Must follow Fade: completing an unfinished closing there deactivates the window, and this line
  // undoes that. The alpha is already 0 by now, so the window does not flash.
  window.SetActive(true);
  open_ = true;
  return fade;
}

void WindowFade::Close(Owner owner, Node& window, Action closed) {
  open_ = false;
  Fade(std::move(owner), window, 1, 0).OnComplete([window = Ref<Node>(window), closed = std::move(closed)] {
    window->SetActive(false);
    CallIfSet(closed);
  });
}

void WindowFade::Shut(Owner owner, Node& window, Action closed) {
  Close(std::move(owner), window, std::move(closed));
  fade_.Complete();
}

Tween WindowFade::Fade(Owner owner, Node& window, float from, float to) {
  fade_.Complete();
  const Ref<CanvasGroup> group = window.GetInParents<CanvasGroup>();
  group->alpha = from;
  if (!content) return fade_ = tween::Fade(std::move(owner), group, to, kSeconds);
  content->alpha = from;
  const bool opening = to > from;
  return fade_ = Sequence(owner)
                     .Append(tween::Fade(owner, opening ? group : content, to, kSeconds / 2))
                     .Append(tween::Fade(owner, opening ? content : group, to, kSeconds / 2));
}

}  // namespace kelvor
