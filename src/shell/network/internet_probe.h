// The one way the app asks whether it is online.
#pragma once

#include <string>

#include "platform/engine/scene/component.h"

namespace kelvor {

class InternetProbe : public Component {
 public:
  std::string probeAddress;

  // Answers true if the address does within 5 s, and otherwise whatever the device says.
  Routine CheckInternetConnection(std::function<void(bool)> callback) const;
  bool IsNetworkAvailable() const;
};

// Probes back to back, one at a time, and keeps the screen awake.
class ContinuousInternetProbe : public InternetProbe {
 public:
  // False until the first probe has ended.
  bool IsInternetAvailable = false;
  bool InternetAvailable() const { return IsInternetAvailable; }

 protected:
  void OnStart() override;

 private:
  void OnFixedStep() override;
  bool IsChecking() const { return probe_.IsRunning() || pause_.IsPending(); }

  RoutineHandle probe_;
  Timer pause_;
};

}  // namespace kelvor
