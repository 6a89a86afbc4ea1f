// The machine the app runs on. Reached as Use<Device>().
#pragma once

#include <string>
#include <string_view>

namespace kelvor {

class Device {
 public:
  virtual ~Device() = default;

  virtual bool IsNetworkAvailable() = 0;
  virtual void Vibrate(int milliseconds) = 0;
  // Opens an http, https or market address in the browser. Anything else is logged and refused.
  bool OpenUrl(const std::string& url);

 protected:
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace kelvor
