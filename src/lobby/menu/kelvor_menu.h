// KelvorMenu: the lobby's play buttons, its settings button and its back key. The back key closes the
// topmost of the lobby's windows, and reloads the lobby when none is open.
#pragma once

#include "platform/ui/controls/button.h"
#include "shell/game/app_template.h"

namespace kelvor {

class KelvorMenu : public Component {
 public:
  Ref<Button> singlePlayerButton;
  Ref<Button> multiPlayerButton;
  // The game that the online button opens.
  const DurvKit::GameManagementSystem::Game* KelvorMP = nullptr;

  void LoadSinglePlayerScene();
  void LoadMultiMatchmakingScene();
  // True if the player LACKS the entry fee; a toast then says so and the reward wheel opens.
  bool CheckIfHaveEnoughCoins();
  void ShowSettings();
  void LoadLobbyScene();
  void ShowComingSoonToast();

 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace kelvor
