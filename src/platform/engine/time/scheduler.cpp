/*
 * Keeps delayed calls in one list and runs those that are due. After sets a time, When a first
 * frame and a condition. A Timer only marks its call as over; RunDue skips such calls and drops
 * them at its end.
 */
#include "platform/engine/time/scheduler.h"

#include <algorithm>

#include "platform/engine/core/service.h"
#include "platform/engine/time/clock.h"

namespace kelvor {

struct ScheduledCall {
  Callback<> callback;
  double due = 0;
  float period = 0;
  std::uint64_t firstFrame = 0;
  std::function<bool()> condition;
  bool over = false;

  bool IsPending() const { return !over && callback; }
};

namespace {

// Sums of frame times fall a hair short of round durations.
constexpr double kTolerance = 1e-5;

bool Holds(ScheduledCall& call) {
  if (!call.condition) return true;
  try {
    return call.condition();
  } catch (...) {
    ReportEscapedException();
    call.over = true;
    return false;
  }
}

}  // namespace

bool Timer::IsPending() const {
  const auto call = call_.lock();
  return call && call->IsPending();
}

void Timer::Cancel() {
  if (const auto call = call_.lock()) call->over = true;
}

Timer Scheduler::After(float seconds, Callback<> callback, float period) {
  return Timer(
      calls_.emplace_back(new ScheduledCall{std::move(callback), Use<Clock>().Time() + seconds, period}));
}

Timer Scheduler::When(std::function<bool()> condition, Callback<> callback) {
  const Clock& clock = Use<Clock>();
  // Already due by time, so only the frame number and the condition hold it back, even at time
  // scale 0.
  return Timer(calls_.emplace_back(
      new ScheduledCall{std::move(callback), clock.Time(), 0, clock.Frame() + 1, std::move(condition)}));
}

void Scheduler::RunDue() {
  const Clock& clock = Use<Clock>();
  // A separate list, since callbacks may add to calls_; what they add waits for the next RunDue.
  std::vector<std::shared_ptr<ScheduledCall>> due;
  for (const auto& call : calls_) {
    if (call->due <= clock.Time() + kTolerance && call->firstFrame <= clock.Frame()) due.push_back(call);
  }
  std::ranges::stable_sort(due, {}, [](const auto& call) { return call->due; });

  for (const auto& call : due) {
    // Checked at this point because an earlier callback in the same pass may have cancelled this
    // call.
    if (!call->IsPending() || !Holds(*call)) continue;
    call->over = call->period <= 0;
    // Counted from the due time, so lateness does not add up: due at 1.0 with period 0.5 and run
    // at 1.02, it is next due at 1.5.
    call->due += call->period;
    call->callback();
  }
  std::erase_if(calls_, [](const auto& call) { return !call->IsPending(); });
}

}  // namespace kelvor
