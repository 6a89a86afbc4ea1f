/*
 * Holds small start-up steps for scenes: returning to the lobby through the game manager, keeping
 * the screen awake, and dressing a background.
 */
#include "cardkit/scene/scene_guards.h"

#include <algorithm>

#include "platform/engine/scene/scenes.h"
#include "platform/engine/values/random.h"
#include "platform/storage/preferences.h"
#include "shell/game/game_manager.h"

namespace kelvor {

bool IsLobbyOrGameScene(std::string_view name) {
  // The match is by substring, so a prefix or suffix such as "game_scene_2" still counts.
  return name.find("lobby_scene") != std::string_view::npos ||
         name.find("game_scene") != std::string_view::npos;
}

void LobbyLoader::OnStart() {
  if (std::ranges::any_of(Use<Scenes>().LoadedNames(), IsLobbyOrGameScene)) return;
  DurvKit::GameManagementSystem::GameManager::instance()->CloseGame();
}

void ScreenSleepControl::OnStart() { Use<Screen>().neverSleep = true; }

void RandomBGGenerator::OnStart() {
  if (AllPics.empty()) return;
  // With nothing stored the tint is ffffff, plain white; a stored text that does not parse gives
  // kClear instead.
  const Color tint =
      Color::Parse(Use<Preferences>().GetString(BACKGROUND_COLOR_CODE, "ffffff")).value_or(kClear);
  const Sprite& picture = Use<Random>().Pick(AllPics);
  for (int i = 0; i < node().ChildCount(); ++i) {
    if (Image* image = node().ChildAt(i).Get<Image>()) {
      image->sprite = picture;
      image->color = tint;
    }
  }
}

}  // namespace kelvor
