// LobbyWindows: the windows over the main menu that live in the persistent scene, beside the lobby: the
// settings, the reward wheel and the store. This keeps them from outliving a scene change.
#pragma once

#include "platform/engine/scene/component.h"

namespace kelvor {

class LobbyWindows : public Component {
 private:
  // Whenever a scene is unloaded, under the loading screen, every window that is open is hidden at once.
  void OnWake() override;
};

}  // namespace kelvor
