// Delivers the callbacks of the local services that may answer off the main thread. Reached as
// Use<Courier>().
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/engine/core/service.h"
#include "platform/services/shared_event.h"

namespace kelvor {

enum class Delivery {
  // As outside services do it.
  OwnThread,
  // On the main thread, so that a seed and a list of inputs reproduce a run.
  NextFrame,
};

class Courier final : public Service {
 public:
  explicit Courier(Delivery delivery);

  // In order. What is still waiting when the app ends is dropped.
  void Post(Action delivery);

 private:
  void Pump() override;
  void StopDelivering() override;
  void Work(std::stop_token stop);

  const Delivery delivery_;
  ActionQueue waiting_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  bool hasWork_ = false;
  std::jthread thread_;
};

}  // namespace kelvor
