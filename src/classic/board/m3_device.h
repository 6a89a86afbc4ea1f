// M3Device: the pointer, as the classic game uses it.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/input.h"
#include "platform/engine/service.h"

namespace kelvor::Match3 {

class M3Device : public Component {
 public:
  static void PreventMultitouch() { Use<Input>().multiTouchEnabled = false; }
  // In world units.
  static Vec2 GetMousePos() { return Use<Input>().PointerPosition(); }
};

}  // namespace kelvor::Match3
