#include "lobby/effects/window_fade.h"

namespace kelvor {

Tween WindowFade::Open(Owner owner, Node& window) {
  const Tween fade = Fade(std::move(owner), window, 0, 1);
  window.SetActive(true);
  return fade;
}

void WindowFade::Close(Owner owner, Node& window, Action closed) {
  Fade(std::move(owner), window, 1, 0).OnComplete([window = Ref<Node>(window), closed = std::move(closed)] {
    window->SetActive(false);
    CallIfSet(closed);
  });
}

Tween WindowFade::Fade(Owner owner, Node& window, float from, float to) {
  fade_.Complete();
  const Ref<CanvasGroup> group = window.GetInParents<CanvasGroup>();
  group->alpha = from;
  return fade_ = tween::Fade(std::move(owner), group, to, kSeconds);
}

}  // namespace kelvor
