/*
 * Carries a component through waking, enabling, disabling and destruction. Changes of activity end
 * in Reconcile, which compares the flags with what the object and the component now call for and
 * gives the callbacks that are due. Starting and deferred destruction are handed to Lifecycle.
 */
#include "platform/engine/scene/component.h"

#include "platform/engine/core/log.h"
#include "platform/engine/scene/lifecycle.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/time/routine_run.h"

namespace kelvor {

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // One that has not woken yet waits for its turn.
  if (awake_) Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (dying_ || !node_->IsActiveInHierarchy()) {
    Log::Warning("A routine cannot start on the inactive object \"{}\"", node_->Name());
    return {};
  }
  std::erase_if(routines_, [](const auto& run) { return run->IsOver(); });
  // A copy of the pointer, so the run survives if the routine clears the list while it resumes.
  const auto run = routines_.emplace_back(std::make_shared<RoutineRun>(std::move(routine)));
  run->Resume();
  return RoutineHandle(run);
}

void Component::StopRoutines() {
  for (const auto& run : std::exchange(routines_, {})) run->Stop();
}

Timer Component::Delay(float seconds, Action action) { return Repeat(seconds, 0, std::move(action)); }

Timer Component::Repeat(float firstDelay, float period, Action action) {
  return Use<Scheduler>().After(firstDelay, {this, std::move(action)}, period);
}

void Component::Destroy() { Use<Lifecycle>().DestroyLater(*this); }

void Component::DestroyImmediate() {
  if (dying_) return;
  BeginDestruction();
  EndDestruction();
  node_->Release(*this);
}

// Activity is asked for afresh at each step, because OnWake may itself deactivate or destroy the
// component.
void Component::Reconcile() {
  const auto active = [this] { return !dying_ && node_->IsActiveInHierarchy(); };
  if (active() && !std::exchange(awake_, true)) Guarded([this] { OnWake(); });
  if (!active()) StopRoutines();

  const bool shouldRun = enabled_ && active();
  // The flag changes before the callback, so a nested call from OnEnable or OnDisable compares
  // against the new state.
  if (std::exchange(running_, shouldRun) == shouldRun) return;
  if (shouldRun && !started_) Use<Lifecycle>().StartLater(*this);
  Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::BeginDestruction() {
  if (std::exchange(dying_, true)) return;
  // With dying_ set, this stops the routines and, if the component was running, calls OnDisable
  // ahead of OnDestroy.
  Reconcile();
  if (awake_) Guarded([this] { OnDestroy(); });
}

void Component::EndDestruction() {
  StopRoutines();
  Expire(node_->Name());
}

}  // namespace kelvor
