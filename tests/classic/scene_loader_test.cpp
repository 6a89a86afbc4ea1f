/*
 * Checks how the classic loader replaces one scene with another, which scene it picks to unload
 * and what the loading screen shows meanwhile. The fixture opens the loader in "home", registers
 * three empty scenes and notes each replacement as "from>to". A replacement runs over several
 * frames, so the tests let it settle before they read the result.
 */
#include "classic/loading/scene_loader.h"

#include <gmock/gmock.h>

#include "app/scenes/classic/classic.h"
#include "classic/loading/loading_screen.h"
#include "support/bench/bench.h"

namespace kelvor {
namespace {

using testing::ElementsAre;

class ClassicLoader : public test::Bench {
 protected:
  ClassicLoader() {
    Open(scenes::AddClassicLoader, "home");
    for (const char* name : {"lobby_scene", "a_game_scene", "b_game_scene"})
      Use<Scenes>().Register(name, [](Node&) {});
    // Tied to the test's lifetime, as the callback writes into a member of the fixture.
    Loader().OnSceneReplace.Add(lifetime, [this](const std::string& from, const std::string& to) {
      replaced.push_back(from + ">" + to);
    });
  }

  static SceneLoader& Loader() { return *SceneLoader::instance(); }
  void Settle() { app.Wait(1.5); }

  std::vector<std::string> replaced;
};

TEST_F(ClassicLoader, EachRequestPicksItsOwnSceneToUnload) {
  // Both a lobby and a game are loaded, so a game request must pick the game to unload and the
  // main menu request the lobby.
  Use<Scenes>().Load("lobby_scene");
  Use<Scenes>().Load("a_game_scene");
  app.Step();

  Loader().LoadGameScene("b_game_scene", ScreenOrientation::LandscapeLeft);
  Settle();
  Loader().ReloadCurrentGameScene();
  Settle();
  EXPECT_TRUE(Use<Screen>().IsLandscape());
  Loader().LoadMainMenu(false);
  Settle();

  EXPECT_FALSE(Use<Screen>().IsLandscape());
  EXPECT_THAT(replaced, ElementsAre("a_game_scene>b_game_scene", "b_game_scene>b_game_scene",
                                    "lobby_scene>lobby_scene"));
  // The reload counts as a load of its own, next to the first one.
  EXPECT_EQ(Loader().GetLoadCountByScene("b_game_scene"), 2);
  EXPECT_FALSE(app.Shows("loading screen"));
}

TEST_F(ClassicLoader, ABadRequestChangesNothingUnlessItIsForced) {
  expectedExceptions = 2;
  Loader().ReloadCurrentGameScene();
  Loader().LoadMainMenu(false);
  // A name of nothing but blanks counts as no scene.
  Loader().LoadGameScene(" ", ScreenOrientation::Portrait);
  Settle();
  EXPECT_EQ(log.Count("SceneLoader: SceneToUnload is not valid"), 1);
  EXPECT_EQ(log.Count("SceneLoader: SceneToLoad is not valid"), 1);
  EXPECT_EQ(log.Count("Replacement started"), 0);

  // Forced, the same request goes through with no lobby to unload, which leaves the part before
  // ">" empty.
  Loader().LoadMainMenu(true);
  Settle();
  EXPECT_THAT(replaced, ElementsAre(">lobby_scene"));
}

TEST_F(ClassicLoader, ANewRequestTakesOverAndOnlyTheFirstCoverIsAPicture) {
  const Image& cover = *LoadingScreen::instance()->m_Background;
  Use<Scenes>().Load("lobby_scene");
  app.Step();
  Loader().LoadGameScene("a_game_scene", ScreenOrientation::Portrait);
  app.Wait(0.1);
  EXPECT_TRUE(cover.sprite);

  // Arrives while the first request is still running and takes over from it, so a_game_scene must
  // not be among the loaded scenes at the end.
  Loader().LoadGameScene("b_game_scene", ScreenOrientation::Portrait);
  app.Wait(0.25);
  EXPECT_FALSE(cover.sprite);
  EXPECT_EQ(cover.color, kBlack);
  Settle();
  EXPECT_THAT(Use<Scenes>().LoadedNames(), ElementsAre("home", "b_game_scene"));
  // Both requests ask for portrait, yet the log has it once.
  EXPECT_EQ(log.Count("Portrait"), 1);
  EXPECT_FALSE(app.Shows("loading screen"));
}

}  // namespace
}  // namespace kelvor
