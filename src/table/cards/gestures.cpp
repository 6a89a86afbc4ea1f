#include "table/cards/gestures.h"

#include "platform/engine/host/input.h"

namespace kelvor::table {

Vec2 GripOn(const Node& card) {
  const Vec2 pointer = Use<Input>().PointerPosition();
  return card.Contains(pointer) ? pointer - card.Position() : Vec2{};
}

void ClearGestureListeners(MORLAK_KIT::CardVisual& view) {
  for (Event<>* gesture :
       {&view.OnPointerClickEvent, &view.OnBeginDragEvent, &view.OnDragEvent, &view.OnEndDragEvent}) {
    gesture->RemoveAll();
  }
}

}  // namespace kelvor::table
