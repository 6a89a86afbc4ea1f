#include "app/scenes/scenes.h"
#include "app/theme/widgets.h"

namespace kelvor::scenes {

using namespace theme;

void BuildLobbyScene(Node& root) {
  AddBackground(root);
  Node& area = AddSafeArea(root);
  AddPicture(area, "logo", "logo", {820, 640}).node().At(0, 380);
  AddLabel(area, "tagline", "Three in a line", kLabel, {700, 60}, kMist).node().At(0, 30);
}

}  // namespace kelvor::scenes
