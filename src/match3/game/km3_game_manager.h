// KM3GameManager: takes the scene from its start, through the matchmaking view, to the start of the game.
#pragma once

#include "platform/engine/scene/component.h"

namespace kelvor::KelvorMatch3 {

class KM3GameController;
class KM3UIManager;

// It must start before the interface does, which raises the play event from its own start.
class KM3GameManager : public Component {
 public:
  static constexpr const char* SavingKey = "KelvorMatch3Offline";

  Ref<KM3GameController> gameController;
  Ref<KM3UIManager> uIManager;

  void ShowSpinPanel();

 private:
  void OnStart() override;
  void MatchAndStart(float delay);
  void ProxyGameStart();
};

}  // namespace kelvor::KelvorMatch3
