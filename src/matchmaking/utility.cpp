/*
 * Creates small host objects on demand, each of which can carry one delayed call and is destroyed
 * when the time is up.
 */
#include "matchmaking/utility.h"

#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scenes.h"

namespace kelvor::KelvorMatchmaking {

void MonoHack::Terminate() { node().Destroy(); }

void Utility::DelayCall(Action action, float duration) {
  MonoHack& host = GetAMonoHack();
  host.Delay(duration, [&host, action = std::move(action)] {
    host.Terminate();
    CallIfSet(action);
  });
}

MonoHack& Utility::GetAMonoHack() {
  // Needs at least one root, as back() on an empty list is undefined.
  return Use<Scenes>().Roots().back()->AddChild("MonoHack").Sized(0, 0).Add<MonoHack>();
}

}  // namespace kelvor::KelvorMatchmaking
