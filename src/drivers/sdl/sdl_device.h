// SdlDevice: the desktop as the app's Device.
#pragma once

#include <memory>

#include "platform/services/device.h"

namespace kelvor {

class Subsystem;

class SdlDevice final : public Device {
 public:
  // With the server on this machine, the loopback interface is all the network the game needs.
  explicit SdlDevice(bool serverIsOnLoopback);
  ~SdlDevice() override;

  bool IsNetworkAvailable() override;
  // Rumbles every attached controller that can.
  void Vibrate(int milliseconds) override;

 private:
  bool Open(const std::string& url) override;

  bool serverIsOnLoopback_;
  std::unique_ptr<Subsystem> joysticks_;  // started by the first vibration
};

}  // namespace kelvor
