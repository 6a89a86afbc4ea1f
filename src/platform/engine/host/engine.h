// Engine: one running app, driven a frame at a time by its host (the window, kelvor-drive or a test).
#pragma once

#include <cstdint>

#include "platform/engine/core/service.h"
#include "platform/engine/host/application.h"

namespace kelvor {

class Component;

// A new engine is the current one of its thread, the one that Use<T>() reaches. Where several live side by
// side, each becomes current again with every call on it.
class Engine {
 public:
  explicit Engine(std::uint64_t seed = 1, Application application = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void MakeCurrent();

  // Input; answers of services; starts; fixed steps; updates; delayed calls and routines; tweens;
  // destruction.
  void RunFrame(double seconds);
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  void SetFocused(bool focused);
  // Tells the components and unloads every scene. An engine destroyed without this only unloads.
  void Quit();

  // How many exceptions have left a callback.
  int EscapedExceptions();

 private:
  template <class Function>
  void EachService(Function function);
  template <class Function>
  void Broadcast(Function function);
  void EndFrame();
  void Unload();

  Registry registry_;
  double unsteppedTime_ = 0;
  bool paused_ = false;
};

}  // namespace kelvor
