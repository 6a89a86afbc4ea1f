// DurvPrerequisite: sets the log filter when it wakes, so it comes first in the persistent scene.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/component.h"

namespace kelvor {

namespace DurvKit::Utility {
class DurvPrerequisite : public Component {
  void OnWake() override;
};
}  // namespace DurvKit::Utility

// Names operations for which an editor may offer buttons. It does nothing at run time.
struct MethodButtonAttribute {
  std::vector<std::string> MethodNames;
};

}  // namespace kelvor
