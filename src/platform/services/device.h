// The machine the app runs on. Reached as Use<Device>().
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvor {

class Device {
 public:
  virtual ~Device() = default;

  virtual bool IsNetworkAvailable() = 0;
  virtual void Vibrate(int milliseconds) = 0;
  // 0 on anything but Android.
  virtual int AndroidApiLevel() { return 0; }
  // A vibration of a chosen strength, up to 255. Throws where the device has no such effect.
  virtual void VibrateOneShot(int /*milliseconds*/, int /*amplitude*/) {
    throw std::runtime_error("No effects");
  }
  // Opens an http, https or market address in the browser. Anything else is logged and refused.
  bool OpenUrl(const std::string& url);

 protected:
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace kelvor
