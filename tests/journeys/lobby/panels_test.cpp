#include "journeys/lobby/lobby_journey.h"
#include "lobby/identity/login_manager.h"

namespace kelvor::test {
namespace {

using IdentityAndSocial::LoginManager;

// The welcome panel and the main menu take each other's place, watched frame by frame as the player sees
// them.
class Panels : public LobbyJourney {
 protected:
  void SetUp() override {
    Launch();
    app->beforeFrame = [this, serve = app->beforeFrame] {
      CallIfSet(serve);
      LookAtTheFrame();
    };
  }

  void LookAtTheFrame() {
    const Ref<Node> card = app->Find("login card");
    if (!card) return;
    const float content = GroupOpacity(*card);
    if (content < 1) ++fadingFrames;
    EXPECT_EQ(GroupOpacity(*app->Find("login panel")), 1) << "the lobby shows through the welcome panel";
    if (loggedIn) {
      const Ref<Node> cover = app->Find("loading screen");
      EXPECT_TRUE(cover && GroupOpacity(*cover) == 1) << "the welcome panel shows after the login";
    }
  }

  int fadingFrames = 0;
  bool loggedIn = false;
};

TEST_F(Panels, NoTextOfOneShowsThroughTheOtherAndNoneOfTheWelcomeAfterALogin) {
  app->Until("guest");
  app->Wait(1);
  fadingFrames = 0;
  EnterAsGuest();
  EXPECT_GT(fadingFrames, 0) << "the panel closes with a fade";

  fadingFrames = 0;
  app->TapWhenReady("store");
  app->Until("login");
  app->Wait(1);
  EXPECT_GT(fadingFrames, 0) << "the panel opens with a fade";

  LoginManager::instance()->OnLoginResult.Add(lifetime, [this](bool success, bool) { loggedIn = success; });
  LogIn("Maya");
  EXPECT_TRUE(loggedIn);
  app->Wait(2);
}

}  // namespace
}  // namespace kelvor::test
