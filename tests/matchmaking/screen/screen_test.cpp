// The matchmaking screen's two roads, up to the game's scene.
#include "app/catalogue.h"
#include "lobby/identity/login_manager.h"
#include "matchmaking/lobby_controller.h"
#include "platform/engine/time/clock.h"
#include "support/online/online_journey.h"

namespace kelvor::test {
namespace {
using DurvKit::GameManagementSystem::GameManager;
using IdentityAndSocial::LoginManager;
using KelvorMatchmaking::MatchMakingLobbyController;

// Opens the real matchmaking screen from the lobby, either as a guest or logged in. The times in
// these tests are seconds of the app's own clock, which Wait and Step move on.
class Matchmaking : public OnlineJourney {
 protected:
  // Takes a pointer to a member instead of a game, because the catalogue can be looked up only
  // once the launch has set up the app.
  void OpenAsGuest(DurvKit::GameManagementSystem::Game Catalogue::*game) {
    LaunchToLobby();
    EnterAsGuest();
    GameManager::instance()->OpenGame(&(Use<Catalogue>().*game));
    ASSERT_TRUE(app->WaitFor([&] { return app->IsLoaded(scenes::kMatchmaking); }));
  }

  // Goes through the screen's instance, so it may be called only while the matchmaking scene is
  // loaded.
  static KelvorMatchmaking::Slot& Reel() { return *MatchMakingLobbyController::instance()->_OpponantSlot; }
};

TEST_F(Matchmaking, TheOfflineRoadTakesTheFeeAndHandsOverTheOpponentWithoutANetwork) {
  OpenAsGuest(&Catalogue::singlePlayer);
  // The network goes away after the screen has opened, so everything that follows has to work
  // without it.
  app->device().networkAvailable = false;
  // The waits bracket each step, counted from the open screen: the fee of 200 is taken between 2.3
  // and 2.8 seconds, and the opponent is revealed between 6.3 and 7.7.
  app->Wait(2.3);
  EXPECT_EQ(Chips(), 3000);
  EXPECT_EQ(app->TextOf("status"), "Connecting...!");
  app->Wait(0.5);
  EXPECT_EQ(Chips(), 2800);

  app->Wait(3.5);
  EXPECT_EQ(app->TextOf("opponent name"), "?");
  app->Wait(1.4);
  EXPECT_EQ(app->TextOf("status"), "Starting Game...!");
  EXPECT_EQ(app->TextOf("opponent name"), LoginManager::instance()->opponentName);
  EXPECT_EQ(Reel().Img_02->sprite, LoginManager::instance()->opponentPic);
  ArriveIn(scenes::kSinglePlayer, 1);
  EXPECT_EQ(Server().ConnectionsOpened(), 0);
}

TEST_F(Matchmaking, TheStatusShowsEachTicksTextAtTheNextTick) {
  LaunchLoggedIn();
  // The log may already hold such lines, so ticks are counted from here on.
  const int before = log.Count("Yo!");
  app->TapWhenReady("play online");
  // Gives an empty text while the screen does not exist yet, because the loop below starts
  // stepping before the scene has loaded.
  const auto status = [] {
    const auto screen = MatchMakingLobbyController::instance();
    return screen ? screen->_StateDebug->GetText() : "";
  };
  // The label as each tick begins, and the first tick that looks for the lobby.
  std::vector<std::string> shown{""};
  int lobbyTick = 0;
  while (shown.size() < 8) {
    const std::string earlier = status();
    app->Step();
    const int tick = log.Count("Yo!") - before;
    // The list starts with an entry for tick 0, so its size is the number of the next tick. With
    // two entries, a step that still counts 1 lies between ticks, and the label must not have
    // changed during it.
    if (tick < std::ssize(shown)) {
      ASSERT_TRUE(earlier.empty() || status() == earlier) << "between ticks";
      continue;
    }
    shown.push_back(status());
    if (lobbyTick == 0 && log.Count("PHOTON CONNECTED!") > 0) lobbyTick = tick;
  }
  // The bounds keep the indices below meaningful: above 2, the tick comes after the two with fixed
  // texts, and below 7, the entry after it is still among the eight, 0 to 7.
  ASSERT_GT(lobbyTick, 2);
  ASSERT_LT(lobbyTick, 7);
  EXPECT_EQ(shown[1], "Getting ready...");
  EXPECT_EQ(shown[2], "Connecting...!");
  EXPECT_EQ(shown[lobbyTick], "Connecting...!");
  // The tick that finds the connection still shows the old text. What it sets comes up one tick
  // later.
  EXPECT_EQ(shown[lobbyTick + 1], "Searching opponent...!");
}

TEST_F(Matchmaking, APauseJustBeforeTheOfflineGameEndsInTheLobbyWithTheFeeKept) {
  OpenAsGuest(&Catalogue::singlePlayer);
  // At 7.6 seconds the fee has been taken and the game is about to start. The pause has to cancel
  // that start, and the 2800 chips show that the fee is not paid back.
  app->Wait(7.6);
  app->Pause();
  app->Resume();
  EXPECT_FALSE(app->WaitFor([&] { return app->IsLoaded(scenes::kSinglePlayer); }, 5));
  EXPECT_TRUE(app->IsLoaded(scenes::kLobby));
  EXPECT_EQ(Chips(), 2800);
}

TEST_F(Matchmaking, AGuestIsAskedToLogInUntilItDoesOrGoesBack) {
  OpenAsGuest(&Catalogue::online);
  app->Until("You must login to continue!");
  app->TapWhenReady("yes");
  // Entering as a guest from the login panel does not count as a login, so the question returns
  // and can be answered with no.
  EnterAsGuest();
  app->TapWhenReady("no");
  ArriveIn(scenes::kLobby, 3);
  EXPECT_EQ(Server().ConnectionsOpened(), 0);

  GameManager::instance()->OpenGame(&Use<Catalogue>().online);
  app->TapWhenReady("yes");
  // This time a real login follows the same question, and the search goes on to the table without
  // the game being opened again.
  LogIn("Ada");
  UntilAtTable();
  EXPECT_TRUE(player->AwaitTurn());
}

// On the login panel the key lets the player in as a guest, and the question comes again; there it does what
// "Back" does.
TEST_F(Matchmaking, TheBackKeyTakesTheGuestPastTheLoginAndThenGoesBack) {
  OpenAsGuest(&Catalogue::online);
  app->Until("You must login to continue!");
  app->TapWhenReady("yes");
  app->Until("login panel");
  app->Wait(1);
  app->Back();
  app->UntilGone("login panel", 1);
  app->Until("You must login to continue!", 3);
  // The key is pressed once the question has had a second to settle, so this second press answers
  // it and not the panel that has just gone.
  app->Wait(1);
  app->Back();
  ArriveIn(scenes::kLobby, 3);
  EXPECT_EQ(Server().ConnectionsOpened(), 0);
}

TEST_F(Matchmaking, AnOpponentWhosePictureDoesNotComeIsRevealedWithTheDefault) {
  LaunchLoggedIn();
  puppet.emplace(Server(), "Pia");
  puppet->CreateRoom();
  Search();
  UntilInRoom();
  // The server turns slow only when the room is joined and before the picture's address is sent,
  // so that the picture is late and nothing else.
  Server().SetCondition(server::MemoryServer::Condition::Slow);
  puppet->Call(kMatchmakingView, "LobbyProfileSync", {"Pia", FaceUrl("pia")});
  app->Wait(4.5);
  // The address has reached the room by now, yet the name stays hidden while the picture is
  // awaited. The reveal then comes between 4.5 and 6 seconds after the call.
  EXPECT_EQ(Use<rooms::RoomClient>().CurrentRoom()->Property("OpponentUrl"), FaceUrl("pia"));
  EXPECT_FALSE(app->Shows("Pia"));
  app->Until("Pia", 1.5);
  EXPECT_EQ(Reel().Img_02->sprite, Art("avatars/default"));
  app->Wait(2);
  EXPECT_EQ(Chips(), kChipsAtTable);
}

TEST_F(Matchmaking, TheThirdRefusedRoomEndsTheSearch) {
  LaunchLoggedIn();
  Use<Catalogue>().online.m_MultiplayerPluginName = "Unknown";
  Search();
  ExpectToast("Room Creation Failed, Try again!", 20);
  EXPECT_EQ(wire->Sent("\"create\""), 3);
  ArriveIn(scenes::kLobby, 3);
}

TEST_F(Matchmaking, AGameWhoseIdIsNoNumberLooksForNoRoomAndGetsABot) {
  LaunchLoggedIn();
  // The id is a text that should hold a number. With one that does not, no random join is sent,
  // but the player still reaches a table, against a bot.
  Use<Catalogue>().online.m_Id = "ten";
  GameManager::instance()->OpenGame(&Use<Catalogue>().online);
  UntilAtTable();
  EXPECT_EQ(wire->Sent("joinRandom"), 0);
  EXPECT_GT(log.Count("Invalid ID !!"), 0);
}

TEST_F(Matchmaking, AloneItTriesRandomRoomsForFiveSecondsAndWaitsFourMoreBeforeItAddsABot) {
  LaunchLoggedIn();
  Search();
  // When the room step and the creator's wait tick: each of their ticks sends a join or logs a line.
  std::vector<double> joins, waits;
  while (wire->Sent("Bot1Name") == 0) {
    // Stops the test if no bot is ever added, since the loop has no other end.
    ASSERT_LT(Use<Clock>().Time(), 60);
    // Both counts are taken before the step, so a rise after it dates the tick to this very frame.
    const int joined = wire->Sent("joinRandom"), waited = log.Count("Wait For Opponanet Player!");
    app->Step();
    if (wire->Sent("joinRandom") > joined) joins.push_back(Use<Clock>().Time());
    if (log.Count("Wait For Opponanet Player!") > waited) waits.push_back(Use<Clock>().Time());
  }
  // Each goes on at its first tick that finds its time exceeded; the room step's sends a last join too.
  for (const auto& [ticks, seconds] : {std::pair(&joins, 5.0), std::pair(&waits, 4.0)}) {
    ASSERT_GE(ticks->size(), 2u);
    // The last tick but one must lie within the limit and the last beyond it. With a limit of 5
    // seconds, ticks at 0, 3 and 6 would pass.
    EXPECT_LE(ticks->rbegin()[1] - ticks->front(), seconds) << seconds;
    EXPECT_GT(ticks->back() - ticks->front(), seconds) << seconds;
  }
}

TEST_F(Matchmaking, AReconnectionDuringTheSearchKeepsTheReelsRevealedFace) {
  LaunchLoggedIn();
  Search();
  ASSERT_TRUE(app->WaitFor([&] { return wire->Sent("joinRandom") > 0; }));
  Server().Cut(connection);
  // The connection's number counts from zero, so connection + 1 have been opened up to the one
  // that was cut. A higher count means that the client has come back.
  ASSERT_TRUE(app->WaitFor([&] { return Server().ConnectionsOpened() > connection + 1; }));
  ASSERT_TRUE(app->WaitFor(
      [] {
        return MatchMakingLobbyController::instance()->CurrentState() ==
               KelvorMatchmaking::MatchmakingStates::START_GAME;
      },
      30));
  // The face is taken once the game is about to start. A search begun anew by the reconnection
  // would turn the reel again and change it within the second.
  const Sprite face = Reel().Img_02->sprite;
  app->Wait(1);
  EXPECT_EQ(Reel().Img_02->sprite, face);
  EXPECT_EQ(app->TextOf("opponent name"), Use<rooms::RoomClient>().CurrentRoom()->Property("Bot1Name"));
}

TEST_F(Matchmaking, AShuffleEndsOnItsPictureAfterOneWipeMoreThanItsCount) {
  OpenAsGuest(&Catalogue::online);
  bool done = false;
  // A count of 2 gives three wipes, which end between 1.7 and 1.9 seconds. The picture handed over
  // is the one left showing.
  Reel().Shuffle(2, {&lifetime, [&] { done = true; }}, Art("avatars/computer"));
  app->Wait(1.7);
  EXPECT_FALSE(done);
  app->Wait(0.2);
  EXPECT_TRUE(done);
  EXPECT_EQ(Reel().Img_02->sprite, Art("avatars/computer"));
}

}  // namespace
}  // namespace kelvor::test
