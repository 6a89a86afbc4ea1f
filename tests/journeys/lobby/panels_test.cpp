#include "app/scenes/scenes.h"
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
    LookAtTheLocks();
    const Ref<Node> card = app->Find("login card");
    if (!card) return;
    const float content = GroupOpacity(*card);
    if (content < 1) ++fadingFrames;
    const Node& panel = *app->Find("login panel");
    EXPECT_EQ(GroupOpacity(panel), 1) << "the lobby shows through the welcome panel";
    EXPECT_EQ(GroupOpacity(*panel.Find("logo")), GroupOpacity(panel)) << "the logo fades before the backdrop";
    if (loggedIn) {
      const Ref<Node> cover = app->Find("loading screen");
      EXPECT_TRUE(cover && GroupOpacity(*cover) == 1) << "the welcome panel shows after the login";
    }
  }

  // Where the lobby is seen, its gated buttons are drawn as the login leaves them. The gate may take its
  // period to follow a login or a log-out while the lobby shows, but no more.
  void LookAtTheLocks() {
    constexpr int kGateFrames = 7;
    const auto manager = LoginManager::instance();
    const bool open = !manager || (manager->IsLoggedIn() && manager->isProfileReady());
    steadyFrames = open == wasOpen ? steadyFrames + 1 : 0;
    wasOpen = open;
    const Ref<Node> cover = app->Find("loading screen");
    if ((cover && GroupOpacity(*cover) == 1) || steadyFrames < kGateFrames) return;
    for (const std::string button : {"play online", "store", "wheel"}) {
      if (!app->Shows(button)) continue;
      ++lockFrames;
      EXPECT_EQ(app->Shows(button + " lock"), !open)
          << button << (open ? " is drawn locked" : " is drawn open");
    }
  }

  int lockFrames = 0;
  int steadyFrames = 0;
  bool wasOpen = false;
  int fadingFrames = 0;
  bool loggedIn = false;
};

TEST_F(Panels, NoTextOfOneShowsThroughTheOtherNoneOfTheWelcomeAfterALoginAndNoLockBlinks) {
  app->Until("guest");
  app->Wait(1);
  fadingFrames = 0;
  EnterAsGuest();
  EXPECT_GT(fadingFrames, 0) << "the panel closes with a fade";
  // The back key reloads the lobby.
  app->Back();
  ArriveIn(scenes::kLobby);

  fadingFrames = 0;
  app->TapWhenReady("store");
  app->Until("login");
  app->Wait(1);
  EXPECT_GT(fadingFrames, 0) << "the panel opens with a fade";

  LoginManager::instance()->OnLoginResult.Add(lifetime, [this](bool success, bool) { loggedIn = success; });
  LogIn("Maya");
  EXPECT_TRUE(loggedIn);
  app->Wait(2);
  EXPECT_GT(lockFrames, 0);
}

}  // namespace
}  // namespace kelvor::test
