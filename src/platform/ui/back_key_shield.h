// BackKeyShield: while its object shows, nothing gets the back key. For a screen that covers a change of
// scene.
#pragma once

#include "platform/engine/host/input.h"
#include "platform/engine/scene/component.h"

namespace kelvor {

class BackKeyShield : public Component {
  void OnEnable() override { ++Use<Input>().backKeyShields_; }
  void OnDisable() override { --Use<Input>().backKeyShields_; }
};

}  // namespace kelvor
