// The counterparts of Owner, Callback and Event for services that call back on a thread of their own.
//
// What runs there must not touch a Ref, an Event or Use<T>(); it hands such work to an ActionQueue.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/core/callback.h"

namespace kelvor {

// Declare it after the members that its callbacks use, so that it ends before they do.
class SharedOwner {
 public:
  SharedOwner() = default;
  SharedOwner(const SharedOwner&) = delete;
  SharedOwner& operator=(const SharedOwner&) = delete;
  ~SharedOwner() { EndCallbacks(); }

  // Ends every callback made so far, first waiting for one that is running on another thread.
  void EndCallbacks() {
    const auto ended = gate_;
    const std::scoped_lock lock(ended->running);
    ended->open = false;
    gate_ = std::make_shared<Gate>();
  }

 private:
  template <class... Args>
  friend class SharedCallback;

  struct Gate {
    std::recursive_mutex running;
    std::atomic<bool> open = true;
  };
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

// May be copied, called and dropped on any thread. Written `{owner_, [this](Result result) { ... }}`.
template <class... Args>
class SharedCallback {
 public:
  SharedCallback() = default;
  SharedCallback(const SharedOwner& owner, std::function<void(Args...)> function)
      : gate_(owner.gate_), function_(std::move(function)) {}

  explicit operator bool() const { return gate_ && gate_->open; }
  void operator()(Args... args) const {
    if (!gate_) return;
    const std::scoped_lock lock(gate_->running);
    if (gate_->open) Guarded([&] { function_(std::forward<Args>(args)...); });
  }

 private:
  std::shared_ptr<SharedOwner::Gate> gate_;
  std::function<void(Args...)> function_;
};

// Listeners run on the raising thread, in the order they were added. One leaves when its owner ends it.
template <class... Args>
class SharedEvent {
 public:
  void Add(const SharedOwner& owner, std::function<void(Args...)> handler) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(listeners_, [](const auto& listener) { return !listener; });
    listeners_.emplace_back(owner, std::move(handler));
  }

  bool HasListeners() const {
    for (const auto& listener : Snapshot()) {
      if (listener) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    for (const auto& listener : Snapshot()) listener(args...);
  }

 private:
  std::vector<SharedCallback<Args...>> Snapshot() const {
    const std::scoped_lock lock(mutex_);
    return listeners_;
  }

  mutable std::mutex mutex_;
  std::vector<SharedCallback<Args...>> listeners_;
};

// Work handed over from any thread and run by whoever owns the queue.
class ActionQueue {
 public:
  void Post(Action action);
  // In order of arrival. What is posted meanwhile waits for the next call.
  void RunPosted();

 private:
  std::mutex mutex_;
  std::vector<Action> actions_;
};

}  // namespace kelvor
