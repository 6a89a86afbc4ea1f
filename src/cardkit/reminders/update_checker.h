// Compares the app's version with the published one, as the remote settings stand when it starts.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scene/component.h"

namespace kelvor {

class UpdateChecker final : public Component {
 public:
  // Raised with the published update message.
  static Event<const std::string&>& OnNewUpdateAvaiable();

  // Both are whole numbers separated by dots; anything else logs an error and is not newer.
  static bool IsNewer(std::string_view remote, std::string_view build);

 private:
  void OnStart() override;
};

}  // namespace kelvor
