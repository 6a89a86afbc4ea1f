// `T::instance()` for components of which the app has one.
#pragma once

#include "platform/engine/core/ref.h"
#include "platform/engine/core/service.h"

namespace kelvor {

// class Toast : public Component, public SingleInstance<Toast>. The instance belongs to the running app and
// reads as none before one has registered and after it is destroyed.
template <class T>
class SingleInstance {
 public:
  static Ref<T> instance() { return Use<InstanceSlot>().holder; }

 protected:
  // The last copy wins.
  void BecomeInstance() { Use<InstanceSlot>().holder = static_cast<T*>(this); }
  // The first copy wins. False for the others.
  bool ClaimInstance() {
    if (!instance()) BecomeInstance();
    return instance() == static_cast<T*>(this);
  }

 private:
  struct InstanceSlot : AppState {
    Ref<T> holder;
  };
};

}  // namespace kelvor
