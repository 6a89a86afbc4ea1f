// The frame that shows one cell of the classic board, and the factory of frames.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/node.h"
#include "platform/ui/image.h"

namespace kelvor::Match3 {

// Its object's first child carries the fill of a scoring line and is the drop area; the second carries the
// glow.
class M3Frame : public Component {
 public:
  void DoLoading(Action finishCallback = {});
  void Glow(bool enable) { glowImg->fillAmount = enable ? 1 : 0; }

  Ref<Image> loadingImg;
  Ref<Image> glowImg;

 private:
  void OnWake() override;
  void OnStart() override { loadingImg->fillAmount = glowImg->fillAmount = 0; }
};

class M3FrameBuilder : public Component, public SingleInstance<M3FrameBuilder> {
 public:
  Template FrameFab;

  Node& BuildFrame(Node& parent, Vec2 pos) const;

 private:
  void OnWake() override { BecomeInstance(); }
};

}  // namespace kelvor::Match3
