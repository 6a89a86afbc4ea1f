// WindowFade: how the lobby's windows come and go.
#pragma once

#include "platform/ui/visual.h"

namespace kelvor {

// A fade that is still running ends first, so a late closing never hides a window that has opened since.
class WindowFade {
 public:
  static constexpr float kSeconds = 0.3f;

  // A window that takes the place of the screen names the canvas group of its text and buttons here. Its
  // backdrop then fades alone in the first half of the time and the content over it in the second, the other
  // way round when it closes: what lies beneath never shows through the content.
  Ref<CanvasGroup> content;

  // It fades the canvas group on `window`, or else the nearest one above it.
  Tween Open(Owner owner, Node& window);
  // `closed` runs once the window is hidden.
  void Close(Owner owner, Node& window, Action closed = {});
  // Close without the fade.
  void Shut(Owner owner, Node& window, Action closed = {});
  // From an opening until the next closing begins.
  bool IsOpen() const { return open_; }

 private:
  Tween Fade(Owner owner, Node& window, float from, float to);

  Tween fade_;
  bool open_ = false;
};

}  // namespace kelvor
