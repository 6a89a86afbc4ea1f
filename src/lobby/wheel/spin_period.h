// SpinPeriod: what the reward wheel remembers between runs. Every read and write goes to the preferences.
#pragma once

#include "platform/engine/time/clock.h"

namespace kelvor::KelvorExtras {

class SpinPeriod {
 public:
  // Spins used since the free ones last came back.
  int SpinCounter() const;
  void SetSpinCounter(int count);
  // A spin has been earned by an advertisement and not yet been collected.
  bool SpinPending() const;
  void SetSpinPending(bool pending);
  // The wait for the next free spins is running.
  bool KeepClocking() const;
  void SetKeepClocking(bool running);
  // When it ends, to whole seconds. One that is absent or unreadable is the present moment.
  Date EscapeTime() const;
  void SetEscapeTime(Date end);
};

}  // namespace kelvor::KelvorExtras
