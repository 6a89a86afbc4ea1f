/*
 * Fills a frame's first image to show a scoring line, and builds frames from a template at a given
 * place.
 */
#include "classic/board/m3_frame.h"

#include "classic/m3_globals.h"

namespace kelvor::Match3 {

void M3Frame::OnWake() {
  loadingImg = node().ChildAt(0).Require<Image>();
  glowImg = node().ChildAt(1).Require<Image>();
}

void M3Frame::DoLoading(Action finishCallback) {
  tween::Fill(this, loadingImg, 1, M3Globals::FRAME_LOAD_TIME).OnComplete([this, finishCallback] {
    // Emptied before the callback, which may start the next fill.
    loadingImg->fillAmount = 0;
    CallIfSet(finishCallback);
  });
}

Node& M3FrameBuilder::BuildFrame(Node& parent, Vec2 pos) const {
  return parent.Instantiate(FrameFab).SetScale(M3Globals::FRAME_SIZE).SetLocalPosition(pos);
}

}  // namespace kelvor::Match3
