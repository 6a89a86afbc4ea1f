/*
 * Fills the persistent scene by calling one builder per area, with AddBoot last, so that the
 * boot's checks and login start after the managers, dialogs and settings added before it.
 */
#include "app/scenes/classic/classic.h"
#include "app/scenes/lobby/lobby.h"
#include "app/scenes/scenes.h"
#include "app/scenes/services/services.h"
#include "app/scenes/shell/shell.h"

namespace kelvor::scenes {

// Components wake and start in this order.
void BuildPersistentScene(Node& root) {
  AddShellManagers(root);
  AddShellOverlays(root);
  AddClassicLoader(root);
  AddDialogs(root);
  AddServiceManagers(root);
  AddHouseAds(root);
  AddSignInSheet(root);
  AddPlayerAccount(root);
  AddBackendProfile(root);

  AddServerSettings(root);
  AddBoot(root);
}

}  // namespace kelvor::scenes
