#include "drivers/local/courier.h"

namespace kelvor {

Courier::Courier(Delivery delivery) {
  if (delivery == Delivery::OwnThread) thread_ = std::jthread(std::bind_front(&Courier::Work, this));
}

void Courier::Post(Action delivery) {
  waiting_.Post(std::move(delivery));
  const std::scoped_lock lock(mutex_);
  hasWork_ = true;
  wake_.notify_one();
}

void Courier::Pump() {
  if (!thread_.joinable()) waiting_.RunPosted();
}

void Courier::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return hasWork_; })) {
    hasWork_ = false;
    lock.unlock();
    waiting_.RunPosted();
    lock.lock();
  }
}

}  // namespace kelvor
