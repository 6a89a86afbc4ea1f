// QuietDevice: the device of a run without a window. It notes what it is asked to do.
#pragma once

#include <string>
#include <vector>

#include "platform/services/device.h"

namespace kelvor {

class QuietDevice : public Device {
 public:
  bool networkAvailable = true;
  std::vector<int> vibrations;
  std::vector<std::string> openedUrls;

  bool IsNetworkAvailable() override { return networkAvailable; }
  void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }

 private:
  bool Open(const std::string& url) override {
    openedUrls.push_back(url);
    return true;
  }
};

}  // namespace kelvor
