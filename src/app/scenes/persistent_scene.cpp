#include "app/scenes/scenes.h"
#include "app/scenes/shell/shell.h"

namespace kelvor::scenes {

// Components wake and start in this order.
void BuildPersistentScene(Node& root) {
  AddShellManagers(root);
  AddShellOverlays(root);
  AddDialogs(root);

  AddBoot(root);
}

}  // namespace kelvor::scenes
