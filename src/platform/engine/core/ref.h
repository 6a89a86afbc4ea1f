// Ref<T>: the weak, checked handle by which everything but an owner holds a scene object or component.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/core/type_name.h"

namespace kelvor {

template <class T>
class Ref;

// Base of whatever a Ref can point at, and so of whatever can own a listener, timer, tween or request.
// Main thread only, like Ref itself.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  bool IsAlive() const { return life_->alive; }

 protected:
  ~Tracked() {
    Expire();
    life_->Release();
  }
  // From now on every Ref reads as none, though the memory may stay a little longer. One that is used then
  // names the object by `name`.
  void Expire(std::string_view name = {});

 private:
  template <class T>
  friend class Ref;

  struct Life {
    int holders = 1;
    bool alive = true;
    // Of a dead target, kept only where a Ref may ask for it.
    std::string name;
    void Release();
  };
  // Names the type and, where the target is gone, the object.
  [[noreturn]] static void ThrowUnusable(std::string_view type, const Life* life);

  Life* life_ = new Life;
};

// An owner for code that is not a component: what it owns ends when it goes out of scope.
class Lifetime final : public Tracked {};

// Reads as none once its target is gone; dereferencing it then throws an error that names T and the object.
// T may be incomplete.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : Ref(target, target ? static_cast<const Tracked*>(target)->life_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  Ref(const Ref& other) : Ref(other.target_, other.life_) {}
  Ref(Ref&& other) noexcept
      : target_(std::exchange(other.target_, nullptr)), life_(std::exchange(other.life_, nullptr)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}
  ~Ref() {
    if (life_) life_->Release();
  }
  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(life_, other.life_);
    return *this;
  }

  T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const {
    T* target = Get();
    if (!target) Tracked::ThrowUnusable(TypeName<T>(), life_);
    return *target;
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  Ref(T* target, Tracked::Life* life) : target_(target), life_(life) {
    if (life_) ++life_->holders;
  }

  T* target_ = nullptr;
  Tracked::Life* life_ = nullptr;
};

// Who a listener, timer, tween or request belongs to. Usually written `this`.
using Owner = Ref<const Tracked>;

}  // namespace kelvor
