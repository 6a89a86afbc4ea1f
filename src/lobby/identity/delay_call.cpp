/*
 * Waits in a routine started on the given component, which ties the call to it; an empty action
 * does nothing after the wait.
 */
#include "lobby/identity/delay_call.h"

namespace kelvor::IdentityAndSocial::ExtentionMethod {
namespace {

Routine CallAfter(Action action, float delay) {
  co_await Seconds(delay);
  CallIfSet(action);
}

}  // namespace

void DelayCall(Component& component, Action action, float delay) {
  component.StartRoutine(CallAfter(std::move(action), delay));
}

}  // namespace kelvor::IdentityAndSocial::ExtentionMethod
