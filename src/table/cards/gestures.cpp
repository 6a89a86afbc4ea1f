/*
 * Answers where a card is held and whether it is covered, from the pointer's position at the time
 * of the call, and clears a card view's gesture events.
 */
#include "table/cards/gestures.h"

#include "platform/engine/host/input.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/stage.h"

namespace kelvor::table {

Vec2 GripOn(const Node& card) {
  const Vec2 pointer = Use<Input>().PointerPosition();
  return card.Contains(pointer) ? pointer - card.Position() : Vec2{};
}

bool IsCoveredUnderPointer(const Node& card) {
  const Ref<PointerTarget> hit = Use<Stage>().HitTest(Use<Input>().PointerCanvasPosition()).target;
  if (!hit) return false;
  // Climbs from the hit target to the root, so a hit on the card or on anything inside it does not
  // count as cover.
  for (const Node* node = &hit->node(); node; node = node->Parent()) {
    if (node == &card) return false;
  }
  return true;
}

// Removes every listener of these four events, whoever added it.
void ClearGestureListeners(MORLAK_KIT::CardVisual& view) {
  for (Event<>* gesture :
       {&view.OnPointerClickEvent, &view.OnBeginDragEvent, &view.OnDragEvent, &view.OnEndDragEvent}) {
    gesture->RemoveAll();
  }
}

}  // namespace kelvor::table
