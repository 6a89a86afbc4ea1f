// SceneLoader: replaces the loaded lobby or game scene by another, behind the loading screen.
#pragma once

#include <deque>
#include <vector>

#include "platform/engine/host/screen.h"
#include "platform/engine/scene/component.h"
#include "shell/game/scene_reference.h"

namespace kelvor::DurvKit::SceneManagementSystem {

enum class LoadState {
  NONE,
  TRANSITION_START,
  UNLOAD_START,
  UNLOAD_FINISH,
  LOAD_START,
  LOAD_FINISH,
  TRANSITION_FINISH
};

struct SceneLoaderStates {
  SceneReference SceneUnloaded;
  SceneReference SceneLoaded;
  LoadState State = LoadState::NONE;
};

// A request made while another runs waits for it, and only then looks for the scene to unload.
class SceneLoader : public Component {
 public:
  using SceneList = std::vector<SceneReference>;
  struct LoadedScenes {
    SceneList ofTemplate;
    SceneList others;
  };

  bool m_HasSceneTransition = true;
  // Never raised.
  Event<SceneLoader&, const SceneLoaderStates&> OnSceneLoaderStateChange;

  // The first of `otherLobbyScenes` is the main lobby's.
  void Initialize(const SceneReference& persistentScene, const SceneList& loadingScenes,
                  const SceneList& modeSelectionScenes, const SceneList& gameScenes,
                  const SceneList& otherLobbyScenes);

  // With an empty scene nothing happens, and `onFinish` never runs.
  void LoadScene(const SceneReference& sceneToLoad, ScreenOrientation orientation, Action onFinish = {});
  void LoadLobby(const SceneReference& lobbyScene, ScreenOrientation orientation, Action onFinish = {});
  void ReloadGameScene(ScreenOrientation orientation, Action action = {});

  LoadedScenes UpdateLoadedSceneList() const;
  bool IsBusy() const { return !requests_.empty(); }
  static bool IsPortrait();

 private:
  struct Request {
    SceneReference scene;  // empty for a reload
    ScreenOrientation orientation;
    Action onFinish;
  };

  void Enqueue(Request request);
  Routine ServeRequests();
  Routine Replace(SceneReference toUnload, Request request);
  SceneReference SceneToUnload(bool reload) const;

  SceneReference _persistentScene;
  SceneList _gameScenes;
  SceneList _allAppTemplateScenes;
  std::deque<Request> requests_;
};

// A placeholder that nothing uses: both operations throw.
class LoadingBar : public Component {
 public:
  void SetProgress(float progress);
  void Toggle(bool toggle);
};

}  // namespace kelvor::DurvKit::SceneManagementSystem
