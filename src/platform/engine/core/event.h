// Event<Args...>: a list of listeners, each of which ends silently with its owner. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/core/callback.h"

namespace kelvor {

enum class ListenerId : unsigned { None };

// Listeners run in the order they were added. During a raise they may add, remove or destroy anything, the
// event included: one that is added waits for the next raise, one that is removed no longer runs.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  ListenerId Add(Owner owner, Handler handler) { return Append(std::move(owner), std::move(handler), false); }
  // For scenes and templates: a listener that RemoveAll and Set leave in place.
  void Bind(Owner owner, Handler handler) { Append(std::move(owner), std::move(handler), true); }
  // Replaces every added listener by this one.
  void Set(Owner owner, Handler handler) {
    RemoveAll();
    Add(std::move(owner), std::move(handler));
  }

  void Remove(ListenerId id) {
    RemoveIf([&](const Listener& listener) { return listener.id == id; });
  }
  void Remove(const Owner& owner) {
    RemoveIf(
        [&](const Listener& listener) { return !listener.bound && listener.callback.GetOwner() == owner; });
  }
  void RemoveAll() {
    RemoveIf([](const Listener& listener) { return !listener.bound; });
  }

  bool HasListeners() const {
    for (const auto& listener : listeners_) {
      if (listener->callback) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot) {
      if (!listener->removed) listener->callback(args...);
    }
  }

 private:
  struct Listener {
    Callback<Args...> callback;
    ListenerId id;
    bool bound;
    bool removed;
  };

  ListenerId Append(Owner owner, Handler handler, bool bound) {
    RemoveIf([](const Listener& listener) { return !listener.callback; });
    const ListenerId id{++lastId_};
    listeners_.emplace_back(new Listener{{std::move(owner), std::move(handler)}, id, bound, false});
    return id;
  }

  template <class Test>
  void RemoveIf(Test test) {
    std::erase_if(listeners_, [&](const auto& listener) { return listener->removed = test(*listener); });
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
  unsigned lastId_ = 0;
};

}  // namespace kelvor
