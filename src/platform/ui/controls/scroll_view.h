// ScrollView: clips its branch and lets the player move a larger child behind it, by dragging or the wheel.
#pragma once

#include "platform/ui/pointer_target.h"

namespace kelvor {

class ScrollView : public PointerTarget {
 public:
  // A child of this object. It is kept within bounds; where it is smaller than the view it lies top left.
  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;

  // (0, 0) shows the content's bottom left, (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);

 private:
  void OnWake() override;
  void OnUpdate() override;
  bool TakesDrags() const override { return true; }
  void DragBegan(PointerData) override { dragging_ = true; }
  void Dragged(PointerData data) override;
  void DragEnded(PointerData) override { dragging_ = false; }
  void OnDisable() override;
  bool Scrolled(float notches) override;

  // The local positions that the content may take.
  Rect Travel() const;
  void MoveTo(Vec2 position);

  Vec2 velocity_;
  Vec2 draggedThisFrame_;
  bool dragging_ = false;
};

}  // namespace kelvor
