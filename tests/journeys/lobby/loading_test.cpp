#include "app/scenes/scenes.h"
#include "journeys/lobby/lobby_journey.h"
#include "lobby/profile/kelvor_gold_profile.h"
#include "lobby/profile/profile_labels.h"
#include "platform/engine/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"

namespace kelvor::test {
namespace {

using KelvorExtras::KelvorGoldProfile;
using KelvorExtras::ProfilePicSynchronizer;

// The opacity at which a graphic is drawn.
float DrawnOpacity(const Node& node) { return node.Require<Image>().color.a * GroupOpacity(node); }

// Every change of scene, watched frame by frame as the player sees it.
class Loading : public LobbyJourney {
 protected:
  void SetUp() override {
    ReplaceFile(data / "MATCH3.settings", R"({"isHowToPlayShown":true,"highScore":0})");
    Launch();
    app->beforeFrame = [this, serve = app->beforeFrame] {
      CallIfSet(serve);
      LookAtTheFrame();
    };
  }

  // At the start, the same picture lies under the loading screen while that fades in anew. The logo and the
  // bar show exactly while the screen is opaque. The scenes change only behind a screen that the last frame
  // showed opaque.
  void LookAtTheFrame() {
    const bool standIn = app->Shows("boot picture");
    bool whole = standIn;
    bool content = false;
    for (const Ref<Node>& node : app->ShownObjects()) {
      if (node->Name() == "loading screen") {
        ++coveredFrames;
        whole |= DrawnOpacity(*node) == 1;
      }
      if (node->Name() == "loading content") {
        ++contentFrames;
        content = true;
        EXPECT_TRUE(standIn || DrawnOpacity(*node->Parent()) == 1)
            << "the scenes show through the logo and the bar";
      }
      if (node->Get<ProfilePicSynchronizer>() && KelvorGoldProfile::instance()) {
        EXPECT_EQ(node->Require<Image>().sprite.get(), KelvorGoldProfile::instance()->ClientPic().get())
            << "the profile picture is not yet shown";
      }
    }
    EXPECT_TRUE(content || !whole || standIn) << "the opaque loading screen shows no logo and no bar";
    // Once shown, they stay for a moment: a quick change shows them no shorter.
    constexpr int kLeastContentFrames = 12;
    EXPECT_TRUE(content || contentRun == 0 || contentRun >= kLeastContentFrames)
        << "the logo and the bar blink: " << contentRun << " frames";
    contentRun = content && !standIn ? contentRun + 1 : 0;
    const std::vector<std::string> loaded = Use<Scenes>().LoadedNames();
    if (!loadedScenes.empty() && loaded != loadedScenes) {
      EXPECT_TRUE(wasWhole) << "the scenes change behind a loading screen that is not yet opaque";
    }
    loadedScenes = loaded;
    wasWhole = whole;
  }

  // Taps `button` and waits until `scene` is there.
  void Go(std::string_view button, std::string_view scene) {
    coveredFrames = 0;
    app->TapWhenReady(button);
    ArriveIn(scene);
    EXPECT_GT(coveredFrames, 0) << scene;
  }

  void LeaveForTheLobby() {
    app->TapWhenReady("back");
    Go("yes", scenes::kLobby);
  }

  int coveredFrames = 0;
  int contentFrames = 0;
  std::vector<std::string> loadedScenes;
  bool wasWhole = false;
  int contentRun = 0;
};

TEST_F(Loading, NothingIsSeenThroughTheLoadingScreenInAnyChangeOfScene) {
  app->Until("loading logo");
  const Rect logo = app->Find("loading logo")->CanvasBounds();
  ArriveIn(scenes::kLobby);
  EXPECT_GT(contentFrames, 0);
  EnterAsGuest();
  const Rect lobbyLogo = app->Find("logo stage")->CanvasBounds();
  EXPECT_EQ(logo.Centre(), lobbyLogo.Centre());
  EXPECT_EQ(logo.Size(), lobbyLogo.Size());

  EditProfile(1, "Maya");
  coveredFrames = 0;
  app->Back();
  ArriveIn(scenes::kLobby);
  EXPECT_GT(coveredFrames, 0);

  Go("play", scenes::kSinglePlayer);
  LeaveForTheLobby();
  Go("classic", scenes::kClassic);
  LeaveForTheLobby();
}

}  // namespace
}  // namespace kelvor::test
