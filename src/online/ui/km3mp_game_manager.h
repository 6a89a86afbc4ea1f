// KM3MPGameManager: chooses the match scene's start-up screen. The match itself never waits for that.
#pragma once

#include "online/game/km3mp_game_controller.h"
#include "online/ui/km3mp_ui_manager.h"

namespace kelvor::KelvorMatch3MP {

class KM3MPGameManager : public Component {
 public:
  Ref<KM3MPGameController> gameController;
  Ref<KM3MPUIManager> uIManager;
  std::string SavingKey = "KelvorMatch3Multiplayer";

 private:
  void OnStart() override {
    if (table::TakeWasInGame(SavingKey)) {
      uIManager->ShowSettingsBtns();
      uIManager->ShowLogo({});
    } else {
      uIManager->ShowStartUp({this, [this] { uIManager->ShowLogo({}); }});
    }
  }
};

// Handlers that a scene may bind, and that do nothing.
class KM3MPLobyManager : public Component {
 public:
  void OnPlayButtonClick() {}
  void OnRateUsButtonClick() {}
  void OnSettingsButtonClick() {}
};

}  // namespace kelvor::KelvorMatch3MP
