/*
 * Serves scene changes one at a time from a queue. A load or a reload adds a request, and a
 * request that finds the queue empty starts a routine that runs until the queue is empty again.
 * For each request the routine picks the scene to unload, fades the loading screen in, unloads,
 * loads, turns the screen and fades out. The lists given at initialization decide which loaded
 * scenes may be unloaded.
 */
#include "shell/scenes/scene_loader.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/core/log.h"
#include "platform/engine/scene/scenes.h"
#include "shell/scenes/loading_screen.h"

namespace kelvor::DurvKit::SceneManagementSystem {
namespace {

using Utility::LoadingScreen;

constexpr float kFadeSeconds = 0.25f;

bool Contains(const SceneLoader::SceneList& list, const SceneReference& scene) {
  return std::ranges::find(list, scene) != list.end();
}

}  // namespace

void SceneLoader::Initialize(const SceneReference& persistentScene, const SceneList& loadingScenes,
                             const SceneList& modeSelectionScenes, const SceneList& gameScenes,
                             const SceneList& otherLobbyScenes) {
  _persistentScene = persistentScene;
  _gameScenes = gameScenes;
  _allAppTemplateScenes.clear();
  for (const SceneList* list : {&otherLobbyScenes, &loadingScenes, &modeSelectionScenes, &gameScenes}) {
    _allAppTemplateScenes.insert(_allAppTemplateScenes.end(), list->begin(), list->end());
  }
  // SceneToUnload looks only at template scenes, so this keeps the persistent scene loaded even if
  // one of the lists names it.
  std::erase(_allAppTemplateScenes, _persistentScene);
}

SceneLoader::LoadedScenes SceneLoader::UpdateLoadedSceneList() const {
  LoadedScenes loaded;
  for (const std::string& name : Use<Scenes>().LoadedNames()) {
    const SceneReference scene(name);
    (Contains(_allAppTemplateScenes, scene) ? loaded.ofTemplate : loaded.others).push_back(scene);
  }
  return loaded;
}

bool SceneLoader::IsPortrait() { return !Use<Screen>().IsLandscape(); }

void SceneLoader::LoadScene(const SceneReference& sceneToLoad, ScreenOrientation orientation,
                            Action onFinish) {
  if (sceneToLoad) Enqueue({sceneToLoad, orientation, std::move(onFinish)});
}

void SceneLoader::LoadLobby(const SceneReference& lobbyScene, ScreenOrientation orientation,
                            Action onFinish) {
  LoadScene(lobbyScene, orientation, std::move(onFinish));
}

void SceneLoader::ReloadGameScene(ScreenOrientation orientation, Action action) {
  Enqueue({{}, orientation, std::move(action)});
}

void SceneLoader::Enqueue(Request request) {
  requests_.push_back(std::move(request));
  // The request being served stays at the front until it is done, so a size of 1 means that no
  // routine is running yet.
  if (requests_.size() == 1) StartRoutine(ServeRequests());
}

SceneReference SceneLoader::SceneToUnload(bool reload) const {
  for (const SceneReference& scene : UpdateLoadedSceneList().ofTemplate) {
    // A load takes the first loaded template scene, a reload the first that is also a game scene.
    // With a lobby and then a game loaded, a load unloads the lobby and a reload the game.
    if (!reload || Contains(_gameScenes, scene)) return scene;
  }
  return {};
}

Routine SceneLoader::ServeRequests() {
  for (; !requests_.empty(); requests_.pop_front()) {
    Request request = requests_.front();
    const SceneReference toUnload = SceneToUnload(!request.scene);
    // A reload loads the scene that it unloads. With no game scene loaded both are empty, and the
    // request ends without running its onFinish.
    if (!request.scene) request.scene = toUnload;
    if (!request.scene) {
      Log::Info("No Game Scene found to reload");
      continue;
    }
    co_await Replace(toUnload, request);
    if (request.onFinish) Guarded(request.onFinish);
    // The fade-out ends later in this frame, and would take down an overlay that came up before it.
    if (requests_.size() > 1) co_await NextFrame();
  }
}

Routine SceneLoader::Replace(SceneReference toUnload, Request request) {
  const Ref<LoadingScreen> screen = LoadingScreen::instance();
  if (m_HasSceneTransition) {
    const float seconds = screen->TransitIn(kFadeSeconds);
    screen->SetLoadingText("Loading...");
    screen->ToggleProgressBar(true);
    co_await Seconds(seconds);
    co_await screen->UntilDrawnWhole();
  }
  // With a scene to unload, the unload is given 0 and 0.5 and the load 0.5 and 0.5; with none, the
  // load is given 0 and 1, the whole bar.
  const float unloadShare = toUnload ? 0.5f : 0;
  if (toUnload) co_await screen->Follow(Use<Scenes>().Unload(toUnload), 0, unloadShare);
  co_await screen->Follow(Use<Scenes>().Load(request.scene), unloadShare, 1 - unloadShare);
  co_await TurnScreen(request.orientation);
  if (m_HasSceneTransition) {
    co_await screen->HoldWhole();
    co_await Seconds(screen->TransitOut(kFadeSeconds));
  }
  screen->ToggleProgressBar(false);
}

void LoadingBar::SetProgress(float) { throw std::logic_error("LoadingBar::SetProgress is not implemented"); }

void LoadingBar::Toggle(bool) { throw std::logic_error("LoadingBar::Toggle is not implemented"); }

}  // namespace kelvor::DurvKit::SceneManagementSystem
