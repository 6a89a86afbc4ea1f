/*
 * Drives coroutines from one wait to the next. Awaiting a routine makes it the run's current one
 * through Enter, and its end hands control back to its caller. Awaiting a Wait stores the run and
 * calls Begin, which passes on a Finisher that later resumes the run.
 */
#include "platform/engine/time/routine.h"

#include "platform/engine/core/service.h"
#include "platform/engine/time/routine_run.h"
#include "platform/engine/time/scheduler.h"

namespace kelvor {

RoutineRun::RoutineRun(Routine routine) : root_(std::move(routine)), current_(root_->handle_) {
  current_.promise().run = this;
}

// Control passes between nested routines through this loop, so that the stack stays flat.
void RoutineRun::Resume() {
  if (stopped_) return;
  // A wait that finishes inside its own Begin gets here with running_ set; the flag then sends the
  // loop below round again, without a nested resume.
  ready_ = true;
  if (running_) return;

  const auto keepAlive = shared_from_this();
  running_ = true;
  while (std::exchange(ready_, false)) {
    const Routine::Handle resumed = current_;
    resumed.resume();
    if (!resumed.done()) continue;
    current_ = resumed.promise().caller;
    ready_ = static_cast<bool>(current_);
  }
  running_ = false;

  // The root has ended: a failure it kept is rethrown here, inside Guarded.
  if (!current_) Guarded([this] { root_->await_resume(); });
  if (!current_ || stopped_) Stop();
}

void RoutineRun::Stop() {
  stopped_ = true;
  // A coroutine must not be destroyed while it executes, so a running one is left to the end of
  // Resume.
  if (!running_) root_.reset();
}

void RoutineRun::Enter(Routine::Handle callee) {
  callee.promise().run = this;
  callee.promise().caller = std::exchange(current_, callee);
  ready_ = true;
}

void Routine::await_suspend(Handle caller) { caller.promise().run->Enter(handle_); }

void Routine::await_resume() const {
  if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->IsOver();
}

void RoutineHandle::Stop() {
  if (const auto run = run_.lock()) run->Stop();
}

void Wait::await_suspend(Routine::Handle routine) {
  run_ = routine.promise().run;
  Begin();
}

void Wait::Finish() {
  if (!IsAlive()) return;
  Expire();
  // The resumed routine may destroy this wait, so nothing here touches it afterwards.
  run_->Resume();
}

Action Wait::Finisher() {
  return [self = Ref<Wait>(this)] {
    if (self) self->Finish();
  };
}

void Seconds::Begin() { Use<Scheduler>().After(seconds_, {this, Finisher()}); }

void NextFrame::Begin() { Use<Scheduler>().When(nullptr, {this, Finisher()}); }

void Until::Begin() {
  if (condition_()) return Finish();
  Use<Scheduler>().When(condition_, {this, Finisher()});
}

}  // namespace kelvor
