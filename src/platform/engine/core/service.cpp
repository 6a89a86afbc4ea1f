/*
 * Stores one app's objects by type. A type has the same slot number in every registry, slots_
 * serves the lookup, owned_ keeps the objects in order of arrival, and services_ lists those with
 * frame hooks.
 */
#include "platform/engine/core/service.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>

namespace kelvor {

thread_local Registry* Registry::current_ = nullptr;

Registry::~Registry() { Clear(); }

Registry& Registry::Current() {
  if (!current_) throw std::logic_error("No engine runs on this thread");
  return *current_;
}

void Registry::ThrowMissing(std::string_view type) {
  throw std::logic_error(std::string("The app has no ") + std::string(type) + ": nobody provided it");
}

std::size_t Registry::NextSlot() {
  static std::atomic<std::size_t> count = 0;
  return count++;
}

void Registry::Store(std::size_t slot, std::shared_ptr<void> object, Service* service) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = object.get();
  // An object that is replaced stays here too, so references to it hold until Clear.
  owned_.push_back(std::move(object));
  // One object provided under two interfaces is listed once, or its hooks would run twice.
  if (service && std::ranges::find(services_, service) == services_.end()) services_.push_back(service);
}

void Registry::Clear() {
  // By index, since a service may make plain app state as it stops.
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->StopDelivering();
  services_.clear();
  while (!owned_.empty()) {
    // Holds the object until its slot is empty, so its destructor can still reach earlier arrivals
    // but not itself.
    const std::shared_ptr<void> last = std::move(owned_.back());
    owned_.pop_back();
    std::ranges::replace(slots_, last.get(), nullptr);
  }
}

}  // namespace kelvor
