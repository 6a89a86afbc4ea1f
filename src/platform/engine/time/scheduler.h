// Delayed calls and the timed waits of routines. Components use it through Delay and co_await.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/core/callback.h"

namespace kelvor {

struct ScheduledCall;

// A handle on a delayed call. Dropping it does not cancel the call.
class Timer {
 public:
  Timer() = default;
  explicit Timer(std::weak_ptr<ScheduledCall> call) : call_(std::move(call)) {}

  bool IsPending() const;
  void Cancel();

 private:
  std::weak_ptr<ScheduledCall> call_;
};

class Scheduler {
 public:
  // Calls after `seconds` of scaled time, then every `period` seconds if that is above zero.
  Timer After(float seconds, Callback<> callback, float period = 0);
  // Calls in the first later frame in which `condition` holds; without one, in the next frame.
  Timer When(std::function<bool()> condition, Callback<> callback);

 private:
  friend class Engine;
  void RunDue();

  std::vector<std::shared_ptr<ScheduledCall>> calls_;
};

}  // namespace kelvor
