// LobbyWindows: the windows over the main menu: the settings, the reward wheel, the store and the profile
// editor. All but the editor live in the persistent scene, beside the lobby; this keeps them from outliving a
// scene change.
#pragma once

#include "platform/engine/scene/component.h"

namespace kelvor {

class LobbyWindows : public Component {
 public:
  // Closes the topmost window that is open, as its own close button does, and only that one. False when none
  // is open.
  static bool CloseTopmost();

 private:
  // Whenever a scene is unloaded, under the loading screen, every window that is open is hidden at once.
  void OnWake() override;
  static void ShutAll();
};

}  // namespace kelvor
