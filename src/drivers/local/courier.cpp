#include "drivers/local/courier.h"

namespace kelvor {

Courier::Courier(Delivery delivery) : delivery_(delivery) {
  if (delivery == Delivery::OwnThread) thread_ = std::jthread(std::bind_front(&Courier::Work, this));
}

void Courier::Post(Action delivery) {
  waiting_.Post(std::move(delivery));
  const std::scoped_lock lock(mutex_);
  hasWork_ = true;
  wake_.notify_one();
}

void Courier::Pump() {
  if (delivery_ == Delivery::NextFrame) waiting_.RunPosted();
}

// The services it delivers to came after it, so they are destroyed before it: its thread ends first.
void Courier::StopDelivering() {
  thread_.request_stop();
  if (thread_.joinable()) thread_.join();
}

void Courier::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // Once asked to stop it starts no more deliveries, even with some waiting.
  while (wake_.wait(lock, stop, [this] { return hasWork_; }) && !stop.stop_requested()) {
    hasWork_ = false;
    lock.unlock();
    waiting_.RunPosted();
    lock.lock();
  }
}

}  // namespace kelvor
