// Use<T>(): how code reaches the running app's services and static state.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/core/type_name.h"

namespace kelvor {

struct InputEvent;

// Base of an app-wide object that takes part in the frame. The hooks run on the main thread, in this order.
class Service {
 public:
  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;

  virtual void OnInput(const InputEvent&) {}
  // Where a service hands over its answers; never inside the call that asked.
  virtual void Pump() {}
  virtual void Animate() {}
  // Also runs after a pause, a resume and the quit.
  virtual void OnFrameEnd() {}
  // Once, when the app quits normally, after the scenes have closed.
  virtual void OnQuit() {}
  // Once at the end, quit or not, before any service is destroyed. A service whose own threads deliver to
  // others stops them here, waiting for a delivery under way, so that none reaches a service that is gone.
  virtual void StopDelivering() {}
};

// Marks plain app state: what the running app keeps for itself, of which there is one kind and which no host
// or test chooses, such as a library's static data or machinery. Use<T>() makes it on first use. Anything
// else is a service, which whoever sets the app up provides.
struct AppState {};

// One app's services and static state, by type. They are destroyed in the reverse order of their arrival,
// once every service has stopped delivering.
class Registry {
 public:
  Registry() = default;
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;
  ~Registry();

  // The registry of the engine that runs on this thread. Throws where there is none.
  static Registry& Current();

  template <class T>
  T* Find() const {
    const std::size_t slot = SlotOf<T>();
    return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
  }

  template <class T>
  void Put(std::shared_ptr<T> object) {
    Service* service = nullptr;
    if constexpr (std::is_base_of_v<Service, T>) service = object.get();
    Store(SlotOf<T>(), std::move(object), service);
  }

  [[noreturn]] static void ThrowMissing(std::string_view type);

 private:
  friend class Engine;

  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }
  static std::size_t NextSlot();
  void Store(std::size_t slot, std::shared_ptr<void> object, Service* service);
  void Clear();

  static thread_local Registry* current_;
  std::vector<void*> slots_;
  std::vector<std::shared_ptr<void>> owned_;
  std::vector<Service*> services_;
};

// Makes a new Implementation the app's Interface, in place of any earlier one.
template <class Interface, class Implementation = Interface, class... Args>
Implementation& Provide(Args&&... args) {
  const auto object = std::make_shared<Implementation>(std::forward<Args>(args)...);
  Registry::Current().Put<Interface>(object);
  return *object;
}

// The app's T. Plain app state that is not there yet is made now; a service that nobody provided throws.
template <class T>
T& Use() {
  if (T* found = Registry::Current().Find<T>()) return *found;
  if constexpr (std::is_base_of_v<AppState, T>) {
    return Provide<T>();
  } else {
    Registry::ThrowMissing(TypeName<T>());
  }
}

}  // namespace kelvor
