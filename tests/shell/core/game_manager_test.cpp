/*
 * Drives the game manager through lobbies, games and levels, and checks what it announces, which
 * scenes are loaded and what the loading screen shows. The fixture builds a persistent scene
 * around the manager and records each announcement as one line of text. Most tests alternate a
 * request with Settle, which waits, checks that the loader is at rest and hands over the lines
 * gathered since the last call. A request made without a Settle leaves its lines for the next one.
 */
#include "shell/game/game_manager.h"

#include <gmock/gmock.h>

#include "platform/engine/scene/scenes.h"
#include "shell/debug/game_manager_state_dubugger.h"
#include "shell/scenes/loading_screen.h"
#include "shell/scenes/scene_loader.h"
#include "support/bench/bench.h"

namespace kelvor::test {
namespace {

using namespace DurvKit::GameManagementSystem;
using DurvKit::Utility::LoadingScreen;
using testing::ElementsAre;
using testing::IsEmpty;

class GameFlow : public Bench {
 protected:
  GameFlow() {
    // The records below name these scenes, so they must be registered before the manager is asked
    // to load one. Empty builders do, as only the names and roots matter.
    for (const char* name : {"main", "side", "waiting", "modes", "level"})
      Use<Scenes>().Register(name, [](Node&) {});
    Open(
        [this](Node& root) {
          auto& screen = root.Add<LoadingScreen>();
          screen.m_TransitionUIParent = root.AddChild("overlay").Add<CanvasGroup>();
          screen.m_Background = root.Find("overlay")->AddChild("cover").SetActive(false);
          screen.m_LoadingText = root.AddChild("text").Add<Text>();
          screen.m_Slider = root.AddChild("bar").Add<Slider>();
          manager = root.Add<GameManager>();
          manager->m_AppTemplate = &records;
          manager->m_SceneLoader = root.Add<DurvKit::SceneManagementSystem::SceneLoader>();
          root.Add<GameManagerStateDubugger>().m_Msg = root.AddChild("state").Add<Text>();
        },
        "persistent");
    // Added after Open, so announcements made while the scene opens are not recorded.
    manager->OnGameStateChanged.Add(&lifetime, [this](GameManager&, const GameLifeCycleEventArgs& e) {
      // A dash stands for null: "GAME_OPENED full -" has a game but no lobby.
      states.push_back(fmt::format("{} {} {}", NameOf(e.StateChangeCommand), e.Game ? e.Game->Id() : "-",
                                   e.Lobby ? e.Lobby->name : "-"));
    });
  }

  // What was announced until the loader came to rest.
  std::vector<std::string> Settle(std::string_view scene) {
    app.Wait(2);
    EXPECT_THAT(Use<Scenes>().LoadedNames(), ElementsAre("persistent", scene));
    EXPECT_FALSE(app.Shows("cover"));
    // The list is emptied as it is returned, so each Settle reports only what is new.
    return std::exchange(states, {});
  }

  const Lobby main{"Main", "main"};
  const Lobby side{"Side", "side", ScreenOrientation::LandscapeLeft};
  // Has every optional stop, so its screens are walked one by one and closing it leads to its own
  // lobby.
  const Game full{.m_Id = "full",
                  .m_LoadingScene = "waiting",
                  .m_ModeSelectionSceneXXXXXXX = "modes",
                  .m_GameScenes = {"level"},
                  .m_AssociatedLobby = &side};
  // Has only a level, so opening it heads straight there, and leaving it leads to the main lobby.
  const Game bare{.m_Id = "bare", .m_GameScenes = {"level"}};
  const AppTemplate records{"persistent", &main, {&full, &bare}, {&side}};
  Ref<GameManager> manager;
  std::vector<std::string> states;
};

TEST_F(GameFlow, GoesFromTheLobbyThroughAGameToThatGamesLobby) {
  manager->GoToLobby();
  EXPECT_THAT(Settle("main"), ElementsAre("IN_LOBBY - Main"));
  manager->OpenGame(&full);
  EXPECT_THAT(Settle("waiting"), ElementsAre("GAME_OPENED full -", "GAME_LOADING_SCREEN_LOADED full -"));
  manager->LoadGameModeSelectionScreen();
  EXPECT_THAT(Settle("modes"), ElementsAre("GAME_MODE_SELECTION_SCREEN_LOADED full -"));
  manager->LoadGameScene(0);
  EXPECT_THAT(Settle("level"), ElementsAre("GAME_SCENE_LOADED full -"));

  // The scene has the same name before and after the restart. Only this reference, which turns
  // null when the old root dies, proves that it was really rebuilt.
  const Ref<Node> level = Use<Scenes>().FindRoot("level");
  manager->RestartCurrentGameLevel();
  EXPECT_THAT(Settle("level"),
              ElementsAre("GAME_SCENE_RELOADED_IMMIDIATE full -", "GAME_SCENE_RELOADED full -"));
  EXPECT_FALSE(level);

  manager->CloseGame();
  EXPECT_THAT(Settle("side"), ElementsAre("GAME_QUIT full -", "IN_LOBBY full -"));
  // The side lobby is a landscape one, so its root must have the wide size.
  EXPECT_EQ(Use<Scenes>().FindRoot("side")->Size(), (Vec2{1920, 1080}));
  EXPECT_EQ(app.TextOf("state"), "IN_LOBBY\nGame NULL\nmain\n");
  EXPECT_EQ(log.Count("CurrentState :  PREREQUISITE"), 2);
}

TEST_F(GameFlow, ARequestWaitsForTheRunningOneBehindTheLoadingScreen) {
  manager->OpenGame(&bare);
  // Long enough for the first request to begin and too short for it to finish.
  app.Wait(0.1);
  manager->GoToLobby();
  ASSERT_TRUE(app.WaitFor([&] { return app.IsLoaded("main"); }));
  EXPECT_TRUE(app.Shows("cover"));
  // The quit is announced at once, while the level is still on its way. When the level arrives
  // there is no current game any more, hence the line with two dashes; the lobby follows after
  // that.
  EXPECT_THAT(Settle("main"), ElementsAre("GAME_OPENED bare -", "GAME_QUIT bare -", "GAME_SCENE_LOADED - -",
                                          "IN_LOBBY bare Main"));
}

// Here the fade that the loader asks for is shorter than the one that is already running, and goes on.
TEST_F(GameFlow, TheScenesChangeOnlyOnceTheLoadingScreenHasBeenDrawnWhole) {
  const CanvasGroup& group = *LoadingScreen::instance()->m_TransitionUIParent;
  // This fade takes a whole second, so the loader's request falls into the middle of it.
  LoadingScreen::instance()->TransitIn(1);
  manager->GoToLobby();
  float drawn = 0;
  ASSERT_TRUE(app.WaitFor(
      [&] {
        // Returning before the sample is taken leaves in drawn the opacity from the last look
        // before the scene appeared.
        if (app.IsLoaded("main")) return true;
        drawn = group.alpha;
        return false;
      },
      3));
  EXPECT_EQ(drawn, 1);
  Settle("main");
}

TEST_F(GameFlow, CallsThatCannotBeServedAreLoggedAndChangeNothing) {
  // With no game open this still goes to the main lobby, which gives the calls below a settled
  // start.
  manager->CloseGame();
  EXPECT_THAT(Settle("main"), ElementsAre("IN_LOBBY - -"));
  const Game empty;
  manager->OpenGame(nullptr);
  manager->OpenGame(&empty);
  manager->LoadGameScene(0);
  manager->LoadGameLoadingScreen();
  manager->RestartCurrentGameLevel();
  EXPECT_THAT(Settle("main"), IsEmpty());
  // One error for each of the five calls above.
  EXPECT_EQ(log.Lines(LogLevel::Error).size(), 5u);
  EXPECT_EQ(log.Count("New Game has no level scenes specified!"), 1);

  manager->OpenGame(&full);
  Settle("waiting");
  // The game has one level, so index 1 is out of range and is refused without an announcement.
  manager->LoadGameScene(1);
  // The restart is announced before the manager finds that no level is loaded, so the first line
  // appears without its "GAME_SCENE_RELOADED" partner.
  manager->RestartCurrentGameLevel();
  EXPECT_THAT(Settle("waiting"), ElementsAre("GAME_SCENE_RELOADED_IMMIDIATE full -"));
  EXPECT_EQ(log.Count("No Game Scene found to reload"), 1);
}

TEST_F(GameFlow, TheLoadingScreenKeepsARunningFadeAndEasesItsBarWithinItsBounds) {
  LoadingScreen& screen = *LoadingScreen::instance();
  const CanvasGroup& group = *screen.m_TransitionUIParent;
  EXPECT_EQ(screen.TransitIn(0), 0);
  app.Step();
  EXPECT_EQ(group.alpha, 1);
  EXPECT_TRUE(group.blocksPointer);

  screen.m_DefaultTransitionDuration = 0.5f;
  screen.ToggleProgressBar(true);
  // A negative duration selects the default, and the return value tells the caller how long to
  // wait.
  EXPECT_EQ(screen.TransitOut(-1), 0.5f);
  app.Wait(0.25);
  // The shorter request reports its own 0.1 s, but the running fade keeps its end: at 0.45 s the
  // screen is still visible, at 0.55 s it is gone.
  EXPECT_EQ(screen.TransitOut(0.1f), 0.1f);
  app.Wait(0.2);
  EXPECT_GT(group.alpha, 0);
  app.Wait(0.1);
  EXPECT_FALSE(app.Shows("cover"));
  EXPECT_FALSE(screen.m_Slider->node().IsActiveInHierarchy());
  EXPECT_FALSE(group.blocksPointer);

  screen.TransitIn(1);
  app.Wait(0.5);
  // The opacity starts again from 0, yet the first fade's second still rules: at 0.8 s it is not
  // full, at 1.05 s it is. A fade of 0.2 s would have ended before the first look.
  screen.TransitIn(0.2f);
  EXPECT_EQ(group.alpha, 0);
  app.Wait(0.3);
  EXPECT_LT(group.alpha, 1);
  app.Wait(0.25);
  EXPECT_EQ(group.alpha, 1);

  const auto settled = [&](float progress) {
    screen.SetProgress(progress);
    // Waits slightly longer than the bar's easing, so the value read is the final one.
    app.Wait(screen.m_ProgressFillSpeed + 0.05);
    return screen.m_Slider->Value();
  };
  // Progress is clamped: -1 gives the lower bound of the bar and 2 gives 1.
  EXPECT_EQ(settled(-1), screen.m_MinProgress);
  EXPECT_EQ(settled(2), 1);
  screen.SetProgress(0.2f);
  app.Wait(0.1);
  const float halfway = screen.m_Slider->Value();
  screen.SetProgress(0.6f);
  app.Step();
  // The bar turns towards the new target from where it stands; after one frame it has moved but
  // has not jumped to 0.6.
  EXPECT_GT(screen.m_Slider->Value(), halfway);
  EXPECT_LT(screen.m_Slider->Value(), 0.6f);
  EXPECT_EQ(settled(0.6f), 0.6f);
}

}  // namespace
}  // namespace kelvor::test
