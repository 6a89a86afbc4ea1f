/*
 * Hands actions from any thread to the one that calls RunPosted.
 */
#include "platform/services/shared_event.h"

namespace kelvor {

void ActionQueue::Post(Action action) {
  const std::scoped_lock lock(mutex_);
  actions_.push_back(std::move(action));
}

void ActionQueue::RunPosted() {
  std::vector<Action> due;
  {
    const std::scoped_lock lock(mutex_);
    // The swap lets actions run unlocked, so one that calls Post does not deadlock.
    due.swap(actions_);
  }
  for (const Action& action : due) Guarded(action);
}

}  // namespace kelvor
