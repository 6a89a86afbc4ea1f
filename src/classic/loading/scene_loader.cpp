/*
 * Replaces one loaded scene with another behind the loading screen. The public methods choose the
 * scene to leave and hand it to Replace, which stops the running routine and starts a new one.
 * That routine covers the screen, unloads, turns the screen, loads, and uncovers again.
 * OnSceneReplace is raised at the very end, so a replacement that fails or is stopped raises
 * nothing.
 */
#include "classic/loading/scene_loader.h"

#include <algorithm>
#include <stdexcept>

#include "cardkit/scene/scene_guards.h"
#include "classic/loading/loading_screen.h"
#include "platform/engine/core/log.h"

namespace kelvor {
namespace {

constexpr float kDefaultFade = -1;
constexpr float kStartProgress = 0.2f;
constexpr float kUnloadShare = 0.5f;
constexpr float kFullBarSeconds = 0.1f;

bool IsBlank(std::string_view name) {
  return name.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

bool IsGameScene(std::string_view name) { return name.find("game_scene") != std::string_view::npos; }

// In loading order; a single empty name where none fits.
std::vector<std::string> Loaded(bool (*fits)(std::string_view)) {
  std::vector<std::string> names = Use<Scenes>().LoadedNames();
  std::erase_if(names, std::not_fn(fits));
  // Callers take front() or back() without a test, so the list must have an element. The empty
  // name counts as blank later on.
  if (names.empty()) names.emplace_back();
  return names;
}

}  // namespace

void SceneLoader::LoadMainMenu(bool _forceLoad) {
  Replace(Loaded(IsLobbyOrGameScene).front(), m_LobbySceneName, m_MainMenuOrientation, _forceLoad);
}

void SceneLoader::LoadGameScene(std::string _sceneName, ScreenOrientation _orientation) {
  Replace(Loaded(IsLobbyOrGameScene).back(), std::move(_sceneName), _orientation, false);
}

void SceneLoader::ReloadCurrentGameScene() {
  const std::string scene = Loaded(IsGameScene).front();
  // The same name is unloaded and then loaded again, in the orientation the screen has now.
  if (!scene.empty()) Replace(scene, scene, Use<Screen>().Orientation(), false);
}

int SceneLoader::GetLoadCountByScene(const std::string& _scenName) const {
  return sceneLoadCounter.contains(_scenName) ? sceneLoadCounter.at(_scenName) : 0;
}

void SceneLoader::Replace(std::string toUnload, std::string toLoad, ScreenOrientation orientation,
                          bool forceLoad) {
  // Two routines at once would both drive the same screen and slider, so the old one ends first.
  StopRoutines();
  StartRoutine(ReplaceSceneRoutine(std::move(toUnload), std::move(toLoad), orientation, forceLoad));
}

Routine SceneLoader::ReplaceSceneRoutine(std::string _sceneToUnload, std::string _sceneToLoad,
                                         ScreenOrientation _orientation, bool _forceLoad) {
  m_LoadingSlider->SetValue(kStartProgress);
  // Both name checks come before the counter and the fade, so a refused request is not counted and
  // does not cover the screen.
  if (IsBlank(_sceneToLoad)) throw std::invalid_argument("SceneLoader: SceneToLoad is not valid");
  const bool unloads = !IsBlank(_sceneToUnload);
  if (!unloads) {
    if (!_forceLoad) throw std::invalid_argument("SceneLoader: SceneToUnload is not valid");
    Log::Info("SceneLoader: SceneToUnload is not valid. Still loading the desired scene.");
  }
  Log::Info("SceneLoader: Scene Load/Replacement started!");
  // Counted at the start, so a replacement that is stopped later still counts.
  ++sceneLoadCounter[_sceneToLoad];

  const Ref<LoadingScreen> screen = LoadingScreen::instance();
  co_await Seconds(screen->TransitIn(kDefaultFade));
  // Unloading waits for the cover, so that the change of scenes stays hidden.
  co_await screen->UntilDrawnWhole();
  screen->ToggleProgressBar(true);
  screen->SetProgress(0);
  m_LoadingSlider->node().SetActive(true);

  if (unloads) {
    Log::Info("SceneLoader: Unloading scene -> {}", _sceneToUnload);
    co_await screen->Follow(Use<Scenes>().Unload(_sceneToUnload), 0, kUnloadShare);
    Log::Info("SceneLoader: Unload finished");
  }
  // The turn falls between the two scenes, while the screen is still covered.
  co_await TurnScreen(_orientation);

  Log::Info("SceneLoader: Loading started");
  // After an unload the bar goes on from 0.5 and loading fills the other half; without one,
  // loading fills it from 0 to 1.
  const float from = unloads ? kUnloadShare : 0;
  co_await screen->Follow(Use<Scenes>().Load(_sceneToLoad), from, 1 - from, kStartProgress);
  Log::Info("SceneLoader: Loading finished");
  screen->SetProgress(1);
  // Leaves the full bar in view for a tenth of a second before it is hidden.
  co_await Seconds(kFullBarSeconds);

  co_await screen->HoldWhole();
  screen->ToggleProgressBar(false);
  co_await Seconds(screen->TransitOut(kDefaultFade));
  Log::Info("SceneLoader: Scene replacement finished!");
  OnSceneReplace.Raise(_sceneToUnload, _sceneToLoad);
}

}  // namespace kelvor
