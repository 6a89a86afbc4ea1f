// A started routine with the routines it is waiting in. Private to the engine.
#pragma once

#include "platform/engine/time/routine.h"

namespace kelvor {

class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
 public:
  explicit RoutineRun(Routine routine);

  bool IsOver() const { return stopped_; }
  // Runs to the next wait. Called from inside the routine, it only cuts that wait short.
  void Resume();
  // Called from inside the routine, it takes effect at the next wait.
  void Stop();
  void Enter(Routine::Handle callee);

 private:
  std::optional<Routine> root_;
  Routine::Handle current_;
  bool ready_ = false;
  bool running_ = false;
  bool stopped_ = false;
};

}  // namespace kelvor
