// GameManager: starts the match of a trick-taking scene. It is not the app's game manager, to which it
// listens.
#pragma once

#include <string>

#include "platform/engine/core/single_instance.h"
#include "platform/engine/host/screen.h"
#include "platform/engine/scene/component.h"
#include "shell/game/game_manager.h"

namespace kelvor::MORLAK_KIT {

class Deck;
class GameController;
class PlayerPool;

class GameManager : public Component, public SingleInstance<GameManager> {
 public:
  Ref<Deck> m_Deck;
  Ref<PlayerPool> m_PlayerPool;
  Ref<GameController> m_GameController;
  // Three settings for the deriving game.
  std::string AnalyticsPrefix;
  ScreenOrientation m_GameOrientation = ScreenOrientation::LandscapeLeft;
  int CallIgnoreValue = -1000;
  // Names this run of the scene.
  std::string RandomID;

  void Restart() {}

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  void LoadUtilitySceneforEditor() {}
  void OnGameStateChanged(DurvKit::GameManagementSystem::StateChangeCommand state);
};

}  // namespace kelvor::MORLAK_KIT
