// Subsystem: keeps a part of SDL running for as long as it lives. Safe on any thread.
#pragma once

#include <SDL.h>

#include <mutex>

namespace kelvor {

class Subsystem {
 public:
  explicit Subsystem(Uint32 flags) : flags_(flags) {
    const std::lock_guard lock(mutex_);
    running_ = SDL_InitSubSystem(flags) == 0;
  }
  ~Subsystem() {
    const std::lock_guard lock(mutex_);
    if (running_) SDL_QuitSubSystem(flags_);
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

  bool IsRunning() const { return running_; }

 private:
  // SDL counts the users of each part without a lock of its own.
  static inline std::mutex mutex_;
  Uint32 flags_;
  bool running_ = false;
};

}  // namespace kelvor
