// EventTrigger: a target that passes every gesture on as an event.
#pragma once

#include "platform/ui/pointer_target.h"

namespace kelvor {

// Listeners learn that a gesture happened but not where, since the pointer data is dropped.
class EventTrigger : public PointerTarget {
 public:
  Event<> OnPointerDown;
  Event<> OnPointerUp;
  Event<> OnPointerClick;
  Event<> OnBeginDrag;
  Event<> OnDrag;
  Event<> OnEndDrag;

 private:
  // Claims drags only while one of the three drag events has a listener, so a trigger used just
  // for presses or clicks does not. It is worked out at each call and follows listeners as they
  // come and go.
  bool TakesDrags() const override {
    return OnBeginDrag.HasListeners() || OnDrag.HasListeners() || OnEndDrag.HasListeners();
  }
  void Pressed(PointerData) override { OnPointerDown.Raise(); }
  void Released(PointerData) override { OnPointerUp.Raise(); }
  void Clicked(PointerData) override { OnPointerClick.Raise(); }
  void DragBegan(PointerData) override { OnBeginDrag.Raise(); }
  void Dragged(PointerData) override { OnDrag.Raise(); }
  void DragEnded(PointerData) override { OnEndDrag.Raise(); }
};

}  // namespace kelvor
