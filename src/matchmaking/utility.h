// Delayed calls and routines for code that is no component. Each runs on a host object of its own in the
// newest scene, and ends with that scene.
#pragma once

#include "platform/engine/scene/component.h"

namespace kelvor::KelvorMatchmaking {

class MonoHack : public Component {
 public:
  // Destroys the host's object.
  void Terminate();
};

struct Utility {
  static void DelayCall(Action action, float duration);
  static MonoHack& GetAMonoHack();
  // The host stays when the routine has ended.
  static void RunRoutine(Routine routine) { GetAMonoHack().StartRoutine(std::move(routine)); }
};

}  // namespace kelvor::KelvorMatchmaking
