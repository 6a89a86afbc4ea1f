// SceneLoader: the way into and out of the classic game. The app's game manager hears nothing of it.
#pragma once

#include <map>

#include "platform/engine/core/single_instance.h"
#include "platform/engine/host/screen.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"

namespace kelvor {

// It must live in a scene that stays loaded. A request stops the replacement that is running, wherever that
// is.
class SceneLoader : public Component, public SingleInstance<SceneLoader> {
 public:
  std::string m_LobbySceneName;
  ScreenOrientation m_MainMenuOrientation = ScreenOrientation::Portrait;
  Ref<Slider> m_LoadingSlider;
  // Not read.
  Ref<Image> m_SceneTransitionImage;
  float m_TransitionDuration = 1;
  int landscapeIndex = 0;
  int portraitIndex = 0;

  // The scene unloaded, or "" for none, and the scene loaded.
  Event<const std::string&, const std::string&> OnSceneReplace;

  // In place of the first loaded game or lobby scene. Without one it fails, unless it is forced.
  void LoadMainMenu(bool _forceLoad);
  // In place of the last loaded game or lobby scene.
  void LoadGameScene(std::string _sceneName, ScreenOrientation _orientation);
  // Does nothing without a game scene.
  void ReloadCurrentGameScene();

  // How many replacements were started for that scene.
  int GetLoadCountByScene(const std::string& _scenName) const;

 private:
  void OnWake() override { BecomeInstance(); }
  void Replace(std::string toUnload, std::string toLoad, ScreenOrientation orientation, bool forceLoad);
  Routine ReplaceSceneRoutine(std::string _sceneToUnload, std::string _sceneToLoad,
                              ScreenOrientation _orientation, bool _forceLoad);

  std::map<std::string, int> sceneLoadCounter;
};

}  // namespace kelvor
