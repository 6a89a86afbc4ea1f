#include "app/catalogue.h"
#include "app/scenes/scenes.h"
#include "classic/loading/scene_loader.h"
#include "journeys/lobby/lobby_journey.h"
#include "lobby/store/kelvor_gold_store.h"
#include "platform/engine/scene/scenes.h"
#include "shell/game/game_manager.h"
#include "shell/ui/settings_popup.h"

namespace kelvor::test {
namespace {

using DurvKit::GameManagementSystem::GameManager;
using DurvKit::UI::SettingsGroupID;
using DurvKit::UI::SettingsPopup;

class BackKey : public LobbyJourney {
 protected:
  void SetUp() override { LaunchLoggedIn(); }

  // Whether the back key took the window away and left the lobby as it was.
  void ExpectClosedInPlace(const char* window) {
    const Ref<Node> menu = app->Find("play");
    app->Back();
    app->UntilGone(window, 1);
    app->Wait(1);
    EXPECT_TRUE(menu) << window;
    EXPECT_FALSE(app->Shows("loading screen")) << window;
  }

  void ExpectReloaded() {
    const Ref<Node> menu = app->Find("play");
    app->Back();
    app->Until("loading screen", 1);
    ArriveIn(scenes::kLobby);
    EXPECT_FALSE(menu);
  }
};

TEST_F(BackKey, ClosesTheTopmostWindowOnlyAndReloadsTheLobbyWhenNoneIsOpen) {
  for (const auto& [button, window] : {std::pair{"wheel", "reward wheel"},
                                       {"store", "theme store"},
                                       {"profile", "profile editor"},
                                       {"settings", "privacy"}}) {
    app->TapWhenReady(button);
    app->Until(window, 1);
    ExpectClosedInPlace(window);
  }

  // The settings over the store: one press each.
  app->TapWhenReady("store");
  app->Until("theme store", 1);
  SettingsPopup::instance()->Show(SettingsGroupID::MAINLOBBY);
  ExpectClosedInPlace("privacy");
  EXPECT_TRUE(app->Shows("theme store"));
  ExpectClosedInPlace("theme store");
  ExpectReloaded();
}

// They live beside the lobby, not in it, and still go with it: at a reload, and when a game takes its place.
TEST_F(BackKey, ALobbyThatGivesWayTakesItsWindowsAlong) {
  const std::tuple<const char*, const char*, Action> ways[] = {
      {"wheel", scenes::kLobby, [] { GameManager::instance()->CloseGame(); }},
      {"store", scenes::kMatchmaking,
       [] { GameManager::instance()->OpenGame(&Use<Catalogue>().singlePlayer); }},
      {"wheel", scenes::kClassic, [] {
         kelvor::SceneLoader::instance()->LoadGameScene(scenes::kClassic, ScreenOrientation::Portrait);
       }}};
  for (const auto& [button, scene, leave] : ways) {
    app->TapWhenReady(button);
    app->Wait(1);
    SettingsPopup::instance()->Show(SettingsGroupID::MAINLOBBY);
    leave();
    app->Until("loading screen", 1);
    ArriveIn(scene);
    EXPECT_FALSE(app->Shows("reward wheel")) << scene;
    EXPECT_FALSE(app->Shows("theme store")) << scene;
    EXPECT_FALSE(app->Shows("privacy")) << scene;
    if (scene == scenes::kLobby) continue;

    // Nor does a window opened in the game come back with the player.
    SettingsPopup::instance()->Show(SettingsGroupID::GAME_WITH_RULE_NO_RESTART);
    if (scene == scenes::kMatchmaking) GameManager::instance()->CloseGame();
    if (scene == scenes::kClassic) kelvor::SceneLoader::instance()->LoadMainMenu(false);
    app->Until("loading screen", 1);
    ArriveIn(scenes::kLobby);
    EXPECT_FALSE(app->Shows("main menu")) << scene;
  }
}

}  // namespace
}  // namespace kelvor::test
