// Calls from the engine and the services into game code.
#pragma once

#include <functional>
#include <utility>

#include "platform/engine/core/ref.h"

namespace kelvor {

using Action = std::function<void()>;

// Runs an optional completion.
inline void CallIfSet(const Action& action) {
  if (action) action();
}

// Logs the exception being handled and counts it on the running engine.
void ReportEscapedException() noexcept;

// Runs game code so that an exception in it costs only that call.
template <class Function>
void Guarded(Function&& function) noexcept {
  try {
    function();
  } catch (...) {
    ReportEscapedException();
  }
}

// The answer to a request: a function that is called, guarded, only while its owner lives.
// Written `{this, [this](Result result) { ... }}`.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(Owner owner, std::function<void(Args...)> function)
      : owner_(std::move(owner)), function_(std::move(function)) {}

  // False once nobody waits for the answer, so a service can drop the work.
  explicit operator bool() const { return owner_ && function_; }
  const Owner& GetOwner() const { return owner_; }
  void operator()(Args... args) const {
    if (*this) Guarded([&] { function_(std::forward<Args>(args)...); });
  }

 private:
  Owner owner_;
  std::function<void(Args...)> function_;
};

}  // namespace kelvor
