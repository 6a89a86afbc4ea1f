// HeldEvents: the server's events that the table is not ready for yet. They are applied strictly in the order
// in which they came, which is what keeps the board the same as the server's.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/engine/core/callback.h"

namespace kelvor::KelvorMatch3MP {

class HeldEvents {
 public:
  struct Entry {
    std::function<bool()> isDue;
    Action apply;
    // For the console.
    std::string heldTrace, releasedTrace;
  };

  // Applies the event at once if it is due and none waits before it. False where too many wait.
  bool Offer(Entry event);
  // Once a frame: applies the oldest event if it is due, but none within 0.1 s of the last.
  void Step(float deltaTime);
  void Clear() { CacheActions.clear(); }

 private:
  std::deque<Entry> CacheActions;
  float tempWait = 0;
  bool checkAction = false;
};

}  // namespace kelvor::KelvorMatch3MP
