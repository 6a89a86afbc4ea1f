// GameManager: knows which game or lobby is open, moves between them and announces every step.
#pragma once

#include <string_view>

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"
#include "shell/game/app_template.h"

namespace kelvor::DurvKit::SceneManagementSystem {
class SceneLoader;
}

namespace kelvor::DurvKit::GameManagementSystem {

enum class StateChangeCommand {
  PREREQUISITE,
  IN_LOBBY,
  GAME_OPENED,
  GAME_LOADING_SCREEN_LOADED,
  GAME_MODE_SELECTION_SCREEN_LOADED,
  GAME_SCENE_LOADED,
  GAME_SCENE_RELOADED_IMMIDIATE,
  GAME_SCENE_RELOADED,
  GAME_QUIT,
};
std::string_view NameOf(StateChangeCommand state);

struct GameLifeCycleEventArgs {
  const GameManagementSystem::Game* Game = nullptr;
  // Set only when GoToLobby has finished.
  const GameManagementSystem::Lobby* Lobby = nullptr;
  GameManagementSystem::StateChangeCommand StateChangeCommand{};
};

class GameManager : public Component, public SingleInstance<GameManager> {
 public:
  const AppTemplate* m_AppTemplate = nullptr;
  Ref<SceneManagementSystem::SceneLoader> m_SceneLoader;
  bool m_AutoStart = false;

  Event<GameManager&, const GameLifeCycleEventArgs&> OnGameStateChanged;

  StateChangeCommand CurrentState() const { return currentState_; }
  const Game* CurrentGame() const { return currentGame_; }
  const Lobby* CurrentLobby() const { return currentLobby_; }
  // Without a template these are empty.
  const std::vector<const Game*>& AllGames() const { return Records().AllGames(); }
  const std::vector<const Lobby*>& AllOtherLobbies() const { return Records().AllOtherLobbies(); }
  const Lobby* MainLobby() const { return Records().MainLobby(); }

  void OpenGame(const Game* game);
  // These four need an open game; without one they log an error and do nothing.
  void LoadGameScene(int gameSceneIndex);
  void LoadGameLoadingScreen();
  void LoadGameModeSelectionScreen();
  void RestartCurrentGameLevel();

  void CloseGame();
  // Without a lobby: the open game's, or else the main one.
  void GoToLobby(const Lobby* lobby = nullptr);
  void ChangeGameState(const GameLifeCycleEventArgs& e);

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override;

  const AppTemplate& Records() const;
  const Lobby* DefaultLobby() const;
  bool HasOpenGame(std::string_view operation) const;
  void LoadAndAnnounce(const SceneReference& scene, ScreenOrientation orientation, StateChangeCommand state);
  void LeaveFor(const Lobby& lobby, bool announceLobby);

  StateChangeCommand currentState_ = StateChangeCommand::PREREQUISITE;
  const Game* currentGame_ = nullptr;
  const Lobby* currentLobby_ = nullptr;
};

}  // namespace kelvor::DurvKit::GameManagementSystem
