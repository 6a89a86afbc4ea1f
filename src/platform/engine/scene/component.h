// Component: one behaviour of a scene object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/core/service.h"
#include "platform/engine/time/routine.h"
#include "platform/engine/time/scheduler.h"

namespace kelvor {

class Node;

// Designer fields are public members that a scene or template sets before the component wakes.
class Component : public Tracked {
 public:
  Component();
  virtual ~Component();

  // The object it sits on. Not yet set in a constructor.
  Node& node() const { return *node_; }

  // A disabled component gets no start and no updates; its routines, timers and tweens go on.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, awake and on an active object.
  bool IsRunning() const { return running_; }
  bool IsVisual() const { return visual_; }

  // Runs to its first wait inside this call. It is dropped when the object goes inactive, and not started on
  // an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  // Plain delayed calls in scaled time. They go on while the object is inactive.
  Timer Delay(float seconds, Action action);
  Timer Repeat(float firstDelay, float period, Action action);

  // Take this component off its object: at the frame's end, or at once.
  void Destroy();
  void DestroyImmediate();

 protected:
  // When its object is first active.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  // Before its first update.
  virtual void OnStart() {}
  // The defaults of these two ask not to be called again, so an override does not call them.
  virtual void OnFixedStep() { wantsFixedSteps_ = false; }
  virtual void OnUpdate() { wantsUpdates_ = false; }
  virtual void OnDisable() {}
  // Only if it has woken. Refs to it and to its object still work here.
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  // Lets the interface toolkit find its own components without a cast for each.
  void MarkVisual() { visual_ = true; }

 private:
  friend class Engine;
  friend class Lifecycle;
  friend class Node;

  // Gives the callbacks that are due after a change of activity.
  void Reconcile();
  void BeginDestruction();
  void EndDestruction();

  Node* node_ = nullptr;
  std::uint64_t buildOrder_ = 0;
  std::vector<std::shared_ptr<RoutineRun>> routines_;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool visual_ = false;
  bool wantsFixedSteps_ = true;
  bool wantsUpdates_ = true;
};

}  // namespace kelvor
