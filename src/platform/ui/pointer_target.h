// PointerTarget: makes its object's rectangle take presses. By itself it only shields what lies under it.
#pragma once

#include "platform/ui/visual.h"

namespace kelvor {

// In canvas units.
struct PointerData {
  Vec2 position;
  Vec2 delta;
};

// The topmost drawn target takes the press. Up comes before click, click before the end of a drag.
class PointerTarget : public Visual {
 public:
  PointerTarget() : Visual(kTakesPointer) {}

 protected:
  void OnWake() override;

  // A target that takes no drags leaves them to the nearest ancestor that does, and then gets no click.
  virtual bool TakesDrags() const { return false; }
  virtual void Pressed(PointerData) {}
  virtual void Released(PointerData) {}
  virtual void Clicked(PointerData) {}
  virtual void DragBegan(PointerData) {}
  virtual void Dragged(PointerData) {}
  virtual void DragEnded(PointerData) {}
  // False passes the wheel on to the ancestors.
  virtual bool Scrolled(float /*notches*/) { return false; }

 private:
  friend class PointerRouter;
};

}  // namespace kelvor
