#include "app/scenes/scenes.h"
#include "app/scenes/services/services.h"
#include "app/theme/widgets.h"
#include "cardkit/reminders/update_checker.h"

namespace kelvor::scenes {

using namespace theme;

void BuildLobbyScene(Node& root) {
  AddBackground(root);
  Node& area = AddSafeArea(root);
  AddPicture(area, "logo", "logo", {820, 640}).node().At(0, 380);
  AddLabel(area, "tagline", "Three in a line", kLabel, {700, 60}, kMist).node().At(0, 30);

  AddPromotion(root);
  AddRateUs(root);
  root.Add<UpdateChecker>();
}

}  // namespace kelvor::scenes
