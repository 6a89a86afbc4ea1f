/*
 * Follows the player's identity through the login panel: guest, logged in, logged out, and the
 * ways in which a login can fail. Each test launches to the lobby and acts on the panel, then
 * reads the result from the locks on the buttons, the chips and what LoginManager holds. The first
 * login pays 500 chips on top of the 3000 at the start, so 3500 shows that the reward was paid
 * once.
 */
#include <gmock/gmock.h>

#include "journeys/lobby/lobby_journey.h"
#include "lobby/identity/login_manager.h"
#include "support/services/fake_services.h"

namespace kelvor::test {
namespace {

using IdentityAndSocial::LoginManager;

class Login : public LobbyJourney {
 protected:
  // Needs the main menu in view and a player who is not logged in, and ends the same way. It
  // clears the log, so count earlier messages before calling it.
  void ExpectLocked() {
    for (const auto& [button, reason] :
         {std::pair<std::string, const char*>{"store", "Please login to open store!"},
          {"wheel", "Please login to open spin wheel!"},
          {"play online", "Please login to play online!"}}) {
      EXPECT_TRUE(app->Shows(button + " lock"));
      log.Clear();
      app->TapWhenReady(button);
      app->Until(reason, 1);
      // A locked button still feels like a button.
      EXPECT_EQ(log.Count("Button Clicked"), 1) << button;
      // The tap has brought up the login panel; entering as a guest closes it, so that the next
      // button can be reached.
      EnterAsGuest();
      EXPECT_FALSE(app->Shows("theme store") || app->Shows("reward wheel") || app->Shows("loading screen"));
    }
  }

  // The fake is provided in the prepare step, to be in place before the lobby asks for a network.
  // The reference lets a test change the answer between two logins.
  FakeSocialNetwork& LaunchWithFakeNetwork() {
    FakeSocialNetwork* network = nullptr;
    LaunchToLobby([&] { network = &Provide<SocialNetwork, FakeSocialNetwork>(); });
    return *network;
  }
};

TEST_F(Login, AGuestHasChipsALastingNameAndThreeLockedButtons) {
  LaunchToLobby();
  EXPECT_EQ(LoginManager::instance()->LoginInfo().name, "");
  EnterAsGuest();
  EXPECT_EQ(Chips(), 3000);
  ExpectLocked();

  const auto guest = LoginManager::instance()->LoginInfo();
  EXPECT_THAT(guest.name, testing::MatchesRegex("Guest_[1-9][0-9]{3}"));
  // The prefix "Guest_" has 6 characters, so Guest_4821 gets the ID guest_id_4821.
  EXPECT_EQ(guest.ID, "guest_id_" + guest.name.substr(6));
  // With another seed a newly drawn name would hardly be the same, so an equal name has to come
  // from storage.
  ++options.seed;
  LaunchToLobby();
  EnterAsGuest();
  EXPECT_EQ(LoginManager::instance()->LoginInfo().name, guest.name);
}

TEST_F(Login, TheFirstLoginPaysOnceAfterTheTapAndLoggingOutLocksAgain) {
  LaunchToLobby();
  EXPECT_TRUE(app->Shows("login reward"));
  app->TapWhenReady("login");
  app->Until("continue");
  app->Type("Maya");
  app->Tap("continue");
  app->Until("LOGIN REWARDS");
  // The reward waits for its tap: however long it is open, the chips stay at 3000 until it is
  // collected.
  app->Wait(5);
  EXPECT_EQ(Chips(), 3000);
  CollectReward();
  EXPECT_EQ(Chips(), 3500);
  EXPECT_EQ(app->TextOf("player name"), "Maya");
  EXPECT_FALSE(app->Shows("store lock") || app->Shows("wheel lock") || app->Shows("play online lock"));
  app->TapWhenReady("store");
  app->Until("theme store", 1);
  CloseWindow("theme store");

  // The second round finds "Log Out" in the settings only if "no" has kept the player logged in.
  for (const char* answer : {"no", "yes"}) {
    app->TapWhenReady("settings");
    app->TapWhenReady("Log Out");
    app->TapWhenReady(answer);
    app->Wait(1);
  }
  ExpectLocked();

  app->TapWhenReady("settings");
  app->TapWhenReady("Log In");
  app->Until("login");
  EXPECT_FALSE(app->Shows("login reward"));
  LogIn("Maya");
  EXPECT_FALSE(app->Shows("store lock"));
  EXPECT_EQ(Chips(), 3500);
}

TEST_F(Login, CancellingTheSheetLeavesThePanelOpenForAnotherTry) {
  LaunchToLobby();
  app->TapWhenReady("login");
  app->TapWhenReady("cancel");
  app->Until("Didn't logged in!", 1);
  app->Wait(1);
  LogIn("Maya");
  // The cancelled try has not used up the first login's reward.
  EXPECT_EQ(Chips(), 3500);
}

TEST_F(Login, WithoutANetworkTheLoginButtonMakesAGuest) {
  LaunchToLobby();
  // Cut off after the launch, so it is the tap on the button that has to notice it.
  app->device().networkAvailable = false;
  app->TapWhenReady("login");
  app->Until("No Internet! Login as Guest.", 1);
  app->UntilGone("login panel", 2);
  EXPECT_THAT(LoginManager::instance()->LoginInfo().name, testing::StartsWith("Guest_"));
}

TEST_F(Login, AGraphErrorPaysNothingAndAMissingPictureDoesNotMatter) {
  FakeSocialNetwork& network = LaunchWithFakeNetwork();
  network.graphResult = {.error = "down"};
  app->TapWhenReady("login");
  app->Until("Logged in but has prob!", 1);
  app->Wait(2);
  EXPECT_TRUE(app->Shows("store lock"));
  EXPECT_FALSE(app->Shows("collect"));

  network.graphResult = {
      R"({"id":"7","name":"Ada","picture":{"data":{"url":"http://127.0.0.1:7450/none"}}})"};
  // The panel is still open after the error, and the reward is still due, as the failed try paid
  // nothing.
  app->TapWhenReady("login");
  CollectReward();
  EXPECT_FALSE(app->Shows("store lock") || app->Shows("login panel"));
  EXPECT_EQ(LoginManager::instance()->LoginInfo().name, "Ada");
  EXPECT_FALSE(LoginManager::instance()->LoginInfo().profilePic);
  EXPECT_THAT(network.permissions, testing::ElementsAre("public_profile", "email"));
  // The access token must not be written to the log, neither by the failed login nor by the one
  // that worked.
  EXPECT_EQ(log.Count(network.token), 0);
}

}  // namespace
}  // namespace kelvor::test
