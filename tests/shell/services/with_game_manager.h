// A fixture with a game manager whose one game the test may change before opening it.
#pragma once

#include "platform/engine/scene/scenes.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/text.h"
#include "shell/game/game_manager.h"
#include "shell/scenes/loading_screen.h"
#include "shell/scenes/scene_loader.h"
#include "support/bench/bench.h"

namespace kelvor::test {

// With empty scenes "lobby" and "level", and a loading screen that has no look.
inline void AddGameManager(Node& root, const DurvKit::GameManagementSystem::AppTemplate& records) {
  // The scene loader finds scenes by name, so these must match the names in the lobby and game
  // records.
  for (const char* scene : {"lobby", "level"}) Use<Scenes>().Register(scene, [](Node&) {});
  auto& loader = root.Add<DurvKit::SceneManagementSystem::SceneLoader>();
  // This scene has no SceneTransition to play.
  loader.m_HasSceneTransition = false;
  auto& manager = root.Add<DurvKit::GameManagementSystem::GameManager>();
  // The manager keeps a pointer, so the records must live as long as it uses them.
  manager.m_AppTemplate = &records;
  manager.m_SceneLoader = loader;

  Node& cover = root.AddChild("loading screen");
  auto& screen = cover.Add<DurvKit::Utility::LoadingScreen>();
  screen.m_TransitionUIParent = cover.Add<CanvasGroup>();
  screen.m_Background = cover.AddChild("background");
  screen.m_Slider = cover.AddChild("progress").Add<Slider>();
  screen.m_LoadingText = cover.Add<Text>();
}

class WithGameManager : public Bench {
 protected:
  using GameManager = DurvKit::GameManagementSystem::GameManager;
  using Game = DurvKit::GameManagementSystem::Game;

  // Adds the test's components before the game manager's. A derived fixture may call this while
  // initializing its own members, since the records here are built by then.
  GameManager& Start(const Template& addMore) {
    Open([&](Node& root) {
      addMore(root);
      AddGameManager(root, records);
    });
    return *GameManager::instance();
  }

  DurvKit::GameManagementSystem::Lobby lobby{.m_LobbyScene = "lobby"};
  Game game{
      .m_Id = "7", .m_GameScenes = {"level"}, .m_AnalyticsPrefix = "hearts", .m_SaveFileName = "hearts"};
  // Refers to `lobby` and `game` by address, so that a change a test makes to `game` reaches the
  // manager.
  DurvKit::GameManagementSystem::AppTemplate records{"test_scene", &lobby, {&game}};
};

}  // namespace kelvor::test
