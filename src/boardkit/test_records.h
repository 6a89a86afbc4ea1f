// Blanks for trying the kit out. Nothing uses them.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/component.h"

namespace kelvor::DurvUI {

class Test : public Component {};

struct TestPlayer {
  std::string Name;
  int Age = 0;
  std::vector<int> WinList;
};

}  // namespace kelvor::DurvUI
