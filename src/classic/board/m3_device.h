// M3Device: the pointer, as the classic game uses it.
#pragma once

#include "platform/engine/core/service.h"
#include "platform/engine/host/input.h"
#include "platform/engine/scene/component.h"

namespace kelvor::Match3 {

class M3Device : public Component {
 public:
  static void PreventMultitouch() { Use<Input>().multiTouchEnabled = false; }
  // In world units.
  static Vec2 GetMousePos() { return Use<Input>().PointerPosition(); }
};

}  // namespace kelvor::Match3
