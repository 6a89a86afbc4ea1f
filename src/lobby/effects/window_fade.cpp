#include "lobby/effects/window_fade.h"

namespace kelvor {

Tween WindowFade::Open(Owner owner, Node& window) {
  const Tween fade = Fade(std::move(owner), window, 0, 1);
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

void WindowFade::Shut(Owner owner, Node& window) {
  Close(std::move(owner), window);
  fade_.Complete();
}

Tween WindowFade::Fade(Owner owner, Node& window, float from, float to) {
  fade_.Complete();
  const Ref<CanvasGroup> group = window.GetInParents<CanvasGroup>();
  group->alpha = from;
  return fade_ = tween::Fade(std::move(owner), group, to, kSeconds);
}

}  // namespace kelvor
