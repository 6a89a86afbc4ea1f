/*
 * Puts the lobby together under one root: the main menu first, then the promotion, the rating
 * request and the update checker.
 */
#include "app/scenes/lobby/lobby.h"
#include "app/scenes/scenes.h"
#include "app/scenes/services/services.h"
#include "cardkit/reminders/update_checker.h"
#include "platform/engine/scene/node.h"

namespace kelvor::scenes {

void BuildLobbyScene(Node& root) {
  AddMainMenu(root);

  AddPromotion(root);
  AddRateUs(root);
  root.Add<UpdateChecker>();
}

}  // namespace kelvor::scenes
