#include "app/catalogue.h"
#include "app/scenes/scenes.h"
#include "cardkit/dialogs/confirmation_panel.h"
#include "classic/loading/scene_loader.h"
#include "journeys/lobby/lobby_journey.h"
#include "lobby/rewards/coin_collector.h"
#include "lobby/store/kelvor_gold_store.h"
#include "platform/engine/scene/scenes.h"
#include "platform/ui/controls/button.h"
#include "shell/engagement/new_rate_us.h"
#include "shell/features/saf_manager.h"
#include "shell/features/saf_pop_up.h"
#include "shell/game/game_manager.h"
#include "shell/ui/settings_popup.h"

namespace kelvor::test {
namespace {

using DurvKit::GameManagementSystem::GameManager;
using DurvKit::UI::SettingsGroupID;
using DurvKit::UI::SettingsPopup;
using KelvorExtras::CoinCollector;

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

// What the lobby can open, as it is drawn: each one over all those before it.
struct Opening {
  const char* what;
  // What shows while it is open.
  const char* shows;
  std::function<void(HeadlessApp&, Owner)> open;
  // Its button, and so the key, is ignored while it fades in.
  bool slowToHeed = false;
};

// As a tap would, also where a window covers the button.
std::function<void(HeadlessApp&, Owner)> Click(const char* button) {
  return [button](HeadlessApp& app, Owner) { app.Find(button)->Require<Button>().OnClick.Raise(); };
}

const Opening kLobbyOpenings[] = {
    {"rate us", "rate us panel", [](HeadlessApp&, Owner) { NewRateUs::instance()->Show(); }},
    {"profile editor", "profile editor", Click("profile")},
    {"store", "theme store", Click("store")},
    {"wheel", "reward wheel", Click("wheel")},
    {"reward", "collect",
     [](HeadlessApp&, Owner owner) {
       CoinCollector::instance()->CollectCoin(100, {owner, [](bool) {}}, "GIFT");
     },
     true},
    {"settings", "privacy", Click("settings")},
    {"question", "Sure?",
     [](HeadlessApp&, Owner owner) {
       ConfirmationPanel::instance()->ShowConfirmationPanel("Sure?", {owner, [] {}});
     }},
    {"update prompt", "New version", [](HeadlessApp&, Owner) {
       StandaloneFeatrues::SAFManager::instance()->appUpdatePopup->Show({}, "New version", "", "", true);
     }}};

// Each pair, the upper one opened first or second, the key pressed while the upper one fades in or once it
// shows, and the second press while the first closing still fades or after it.
TEST_F(BackKey, OverAnyOtherTheTopmostClosesAloneInAndOutOfFades) {
  for (const Opening& lower : kLobbyOpenings) {
    for (const Opening& upper : kLobbyOpenings) {
      if (&upper <= &lower) continue;
      for (const bool upperFirst : {false, true}) {
        for (const bool quick : {false, true}) {
          SCOPED_TRACE(fmt::format("{} over {}{}{}", upper.what, lower.what,
                                   upperFirst ? ", opened first" : "", quick ? ", quick" : ""));
          const Ref<Node> menu = app->Find("play");
          // Pressed while what it closes may still fade in.
          const auto press = [&](const Opening& closing) {
            app->Back();
            if (!quick || !closing.slowToHeed) return;
            app->Wait(0.5);
            EXPECT_TRUE(app->Shows(closing.shows));
            app->Back();
          };
          (upperFirst ? upper : lower).open(*app, &lifetime);
          app->Wait(quick ? 0.05 : 1);
          (upperFirst ? lower : upper).open(*app, &lifetime);
          app->Wait(quick ? 0.05 : 1);
          press(upper);
          if (!quick) app->UntilGone(upper.shows, 1);
          app->Wait(quick ? 0.05 : 0.5);
          EXPECT_TRUE(app->Shows(lower.shows));
          press(lower);
          app->UntilGone(lower.shows, 1);
          app->UntilGone(upper.shows, 1);
          // A collected reward flies its coins, and the next waits for them.
          app->Wait(upper.slowToHeed || lower.slowToHeed ? 3 : 0.5);
          ASSERT_TRUE(menu);
          ASSERT_FALSE(app->Shows("loading screen"));
        }
      }
    }
  }
  ExpectReloaded();
}

// The key says no to the question, as its button does, and the lobby stays. Once logged out, the login panel
// lets the player in as a guest.
TEST_F(BackKey, TheLogOutQuestionAndTheLoginPanelCloseAloneAndTheLobbyStays) {
  constexpr const char* kQuestion = "Are you sure want to Logout ?";
  const Ref<Node> menu = app->Find("play");
  app->TapWhenReady("settings");
  app->TapWhenReady("log out");
  app->Until(kQuestion, 1);
  app->Back();
  app->UntilGone(kQuestion, 1);
  app->Wait(2);
  EXPECT_TRUE(menu);
  EXPECT_FALSE(app->Shows("login panel"));

  app->TapWhenReady("settings");
  app->TapWhenReady("log out");
  app->TapWhenReady("yes");
  app->Wait(2);
  app->TapWhenReady("settings");
  app->TapWhenReady("log out");
  app->Until("login panel");
  app->Wait(1);
  app->Back();
  app->UntilGone("login panel", 1);
  app->Wait(2);
  EXPECT_FALSE(app->Shows("login panel"));
}

// While the wheel turns the key does nothing, neither to the wheel nor to the lobby; the reward that follows
// is collected by it.
TEST_F(BackKey, AWheelThatTurnsIgnoresTheKeyAndItsRewardIsCollectedByIt) {
  const Ref<Node> menu = app->Find("play");
  const int chips = Chips();
  app->TapWhenReady("wheel");
  app->TapWhenReady("spin");
  for (int press = 0; press < 10; ++press) {
    app->Wait(0.2);
    app->Back();
  }
  EXPECT_TRUE(app->Shows("reward wheel"));
  app->Until("collect");
  app->Wait(0.5);
  app->Back();
  app->UntilGone("collect", 1);
  app->Until("reward wheel", 3);
  EXPECT_GT(Chips(), chips);
  EXPECT_TRUE(menu);
}

// A change of scene stops a spin where it is: nothing of it follows into the next scene, it pays nothing, and
// a spin that had already come to rest is given back.
TEST_F(BackKey, ASpinCutShortByAChangeOfSceneLeavesNothingBehindAndCostsNoSpin) {
  app->TapWhenReady("wheel");
  SpinAndCollect();
  for (const double turning : {1.0, 2.7}) {
    SCOPED_TRACE(turning);
    const int chips = Chips();
    app->TapWhenReady("spin");
    app->Wait(turning);
    GameManager::instance()->CloseGame();
    ArriveIn(scenes::kLobby);
    app->Wait(4);
    EXPECT_FALSE(app->Shows("reward wheel"));
    EXPECT_FALSE(app->Shows("collect"));
    EXPECT_EQ(Chips(), chips);
    app->TapWhenReady("wheel");
    app->Until("reward wheel");
    EXPECT_TRUE(app->Shows("spin"));
  }
}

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
