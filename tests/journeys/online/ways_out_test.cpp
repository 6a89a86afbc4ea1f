// Every way in which a search or a match can fail ends with its text, in the lobby, from which play goes on.
#include "matchmaking/lobby_controller.h"
#include "platform/services/remote_settings.h"
#include "support/online/online_journey.h"

namespace kelvor::test {
namespace {
using KelvorMatchmaking::MatchMakingLobbyController;
using enum KelvorMatchmaking::MatchmakingStates;

// The launch happens in the constructor, so every test body starts from an app that is already
// running; the helpers below add only what these tests need beyond the inherited steps.
class WaysOut : public OnlineJourney {
 protected:
  WaysOut() { LaunchLoggedIn(); }

  // Asks for the controller anew at each poll instead of holding a pointer. ASSERT_TRUE leaves
  // only this helper, so after a timeout the calling test still runs its next lines.
  void UntilState(KelvorMatchmaking::MatchmakingStates state) {
    ASSERT_TRUE(
        app->WaitFor([&] { return MatchMakingLobbyController::instance()->CurrentState() == state; }));
  }

  void PauseAndResume() {
    app->Pause();
    app->Wait(5);
    app->Resume();
  }
};

TEST_F(WaysOut, Maintenance) {
  Use<RemoteSettings>().Update({{"DURV_MP_MaintenanceKey", "true"}});
  Search();
  ExpectToast("Maintenance break, Please try again in a few minutes!", 3);
  // Zero connections shows that the search was refused before the server was dialled, not after.
  EXPECT_EQ(Server().ConnectionsOpened(), 0);
  Use<RemoteSettings>().Update({});
  ExpectWayBackToPlay();
  // The refused search cost nothing: the balance is the one a player has at a first table.
  EXPECT_EQ(Chips(), kChipsAtTable);
}

TEST_F(WaysOut, NoInternet) {
  Search();
  // The network goes only after the search has begun, so it is the running search that has to
  // notice the loss.
  app->device().networkAvailable = false;
  ExpectToast("No Internet!", 3);
  ExpectWayBackToPlay();
}

// One row of the table below: the state in which the server dies, the text that must follow, and
// the seconds it may take, counted from the kill. The phase also becomes part of the test's name.
struct Outage {
  const char* phase;
  KelvorMatchmaking::MatchmakingStates state;
  const char* toast;
  double withinSeconds;
};
class ServerKilled : public WaysOut, public testing::WithParamInterface<Outage> {};

TEST_P(ServerKilled, DuringTheSearch) {
  Search();
  UntilState(GetParam().state);
  Server().Kill();
  ExpectToast(GetParam().toast, GetParam().withinSeconds);
  ExpectWayBackToPlay();
}
// A server lost up to JOIN_ROOM is reported as a disconnection within 5 s; from CREATE_ROOM on,
// the texts differ and the limits grow to 8 and 31 s. The last argument builds names such as
// Phases/ServerKilled.DuringTheSearch/Paying, so each phase must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Phases, ServerKilled,
    testing::Values(Outage{"BeforeConnecting", LOGIN_TO_FB, "OnDis: Server disconnected, Please try again!",
                           5},
                    Outage{"JoiningTheLobby", JOIN_LOBBY, "OnDis: Server disconnected, Please try again!", 5},
                    Outage{"LookingForARoom", JOIN_ROOM, "OnDis: Server disconnected, Please try again!", 5},
                    Outage{"CreatingARoom", CREATE_ROOM, "Room Creation Failed, Try again!", 8},
                    Outage{"Waiting", WAIT_FOR_PLAYER, "Could not start the game, Please try again!", 31},
                    Outage{"Paying", START_GAME, "Could not start the game, Please try again!", 31}),
    [](const auto& info) { return info.param.phase; });

// Only a drop while connecting fails the search; one after that is connected again, and the search goes on.
TEST_F(WaysOut, ALinkCutWhileLookingForARoomIsMadeAgain) {
  Search();
  UntilState(JOIN_ROOM);
  Server().Cut(connection);
  UntilInRoom();
  // With connection at 0, two must have been opened: the link that was cut and one in its place. A
  // larger number would mean needless dialling.
  EXPECT_EQ(Server().ConnectionsOpened(), connection + 2);
}

TEST_F(WaysOut, ServerKilledBeforeTheDealAndInTheMiddleOfAMove) {
  MeetPuppet();
  Server().Kill();
  ExpectToast("Connection Failed!", 1);
  ExpectWayBackToPlay();

  // The way back to play ends at a new table with a match running, so this move belongs to the
  // second match.
  player->PlayBest();
  Server().Kill();
  ExpectToast("Connection Failed!", 1);
  ExpectWayBackToPlay();
  // kChipsAtTable already has the first table's fee taken off. The second and third tables cost
  // 200 each, which makes the 400; a refund for either broken match would show here as a higher
  // balance.
  EXPECT_EQ(Chips(), kChipsAtTable - 400) << "No fee is refunded";
}

TEST_F(WaysOut, ServerKilledWhileTheOpponentThinks) {
  PlayBot();
  player->PlayBest();
  // The bot answers 2.5 s after its turn opens, so a second into it the turn is still the bot's.
  ASSERT_TRUE(app->WaitFor([&] { return !player->IsMyTurn(); }, 5));
  app->Wait(1);
  ASSERT_FALSE(player->IsMyTurn());
  Server().Kill();
  ExpectToast("Connection Failed!", 1);
  ExpectWayBackToPlay();
  EXPECT_EQ(Chips(), kChipsAtTable - 200) << "No fee is refunded";
}

TEST_F(WaysOut, TheHostLeavesTheRoom) {
  // The puppet's room has to stand before the search starts, so that the player finds it and
  // enters as the guest. Where Search comes first, the player is the host.
  puppet.emplace(Server(), "Pia");
  puppet->CreateRoom();
  Search();
  UntilInRoom();
  puppet.reset();
  ExpectToast("MSwitch: Server disconnected, Please try again!", 1);
  ExpectWayBackToPlay();
}

TEST_F(WaysOut, TheHostNeverShowsItself) {
  puppet.emplace(Server(), "Pia");
  puppet->CreateRoom();
  Search();
  ExpectToast("Join Lobby Failed, Try again!", 35);
  ExpectWayBackToPlay();
}

TEST_F(WaysOut, TheHostNeverPermits) {
  puppet.emplace(Server(), "Pia");
  puppet->CreateRoom();
  Search();
  UntilInRoom();
  puppet->Call(kMatchmakingView, "LoadGameScene");
  // The four seconds tested below run from the sending of this message, so the test has to catch
  // that moment before it starts to wait.
  ASSERT_TRUE(app->WaitFor([&] { return wire->Sent("FinaleCheck") > 0; }));
  const std::string toast = "FinaleCheck: Server disconnected, Please try again!";
  // Nothing at 3.9 s and the text by 4.1 s pin the time limit to about four seconds from both
  // sides.
  app->Wait(3.9);
  EXPECT_FALSE(app->Shows(toast));
  ExpectToast(toast, 0.2);
  ExpectWayBackToPlay();
}

TEST_F(WaysOut, TheGuestNeverConfirms) {
  Search();
  LetPuppetJoin();
  ExpectToast("FinaleCheck: Server disconnected, Please try again!", 11);
  ExpectWayBackToPlay();
}

TEST_F(WaysOut, AGuestThatConfirmsAtTheLastMomentStillGetsItsMatch) {
  Search();
  LetPuppetJoin();
  ExpectToast("FinaleCheck: Server disconnected, Please try again!", 11);
  // The exit step falls due while the match's scene is coming up.
  app->Wait(0.95);
  // The confirmation comes after the failure text has already been shown. The two seconds that
  // follow outlast the pending exit, so still being in the match's scene and in the room proves
  // that the exit was called off.
  puppet->Call(kMatchmakingView, "FinaleCheck");
  app->Wait(2);
  EXPECT_TRUE(app->IsLoaded(scenes::kOnline));
  EXPECT_TRUE(Use<rooms::RoomClient>().InRoom());
}

TEST_F(WaysOut, TheHostLeavesWhileTheSceneLoads) {
  puppet.emplace(Server(), "Pia");
  puppet->CreateRoom();
  Search();
  UntilInRoom();
  puppet->Call(kMatchmakingView, "Permit");
  // The permission has gone out, so the player still reaches the table, but finds nobody there;
  // the failure is therefore expected only after UntilAtTable.
  puppet.reset();
  UntilAtTable();
  ExpectToast("Connection Error!", 10);
  ExpectWayBackToPlay();
}

TEST_F(WaysOut, TheOpponentLeavesBeforeTheDeal) {
  MeetPuppet();
  puppet.reset();
  ExpectToast("Sorry you are disconnected by the server!", 1);
  ExpectToast("Connection Error!", 10);
  ExpectWayBackToPlay(2);
}

TEST_F(WaysOut, NoDealInTenSeconds) {
  MeetPuppet();
  // Together the two checks place the text between 9 and 10.5 s after the meeting.
  app->Wait(9);
  EXPECT_FALSE(app->Shows("Connection Error!"));
  ExpectToast("Connection Error!", 1.5);
  ExpectWayBackToPlay(2);
}

TEST_F(WaysOut, TheOpponentLeavesAfterTheDealAndTheHaltPaysNothing) {
  PlayPuppet();
  player->PlayBest();
  puppet.reset();
  ExpectToast("Opponent left the game!", 1);
  app->Wait(15);
  EXPECT_EQ(app->TextOf("halt name"), "Ada");
  EXPECT_EQ(app->TextOf("halt score"), "Score: 0");
  // The fee for this table is already off kChipsAtTable, so equality rules out both a prize and a
  // refund.
  EXPECT_EQ(Chips(), kChipsAtTable);
  app->TapWhenReady("leave");
  app->TapWhenReady("yes");
  ExpectWayBackToPlay();
}

// Over the halt panel the back key asks what its button asks, and the question then takes the key first.
TEST_F(WaysOut, TheBackKeyOnTheHaltPanelDoesWhatItsButtonDoes) {
  PlayPuppet();
  puppet.reset();
  ExpectToast("Opponent left the game!", 1);
  app->Wait(15);
  ASSERT_TRUE(app->Shows("halt name"));
  app->Back();
  app->Wait(1);
  EXPECT_TRUE(app->Shows("Are you sure you want to exit?"));
  EXPECT_FALSE(app->Shows("Close Game ?"));
  app->Back();
  app->Wait(1);
  EXPECT_FALSE(app->Shows("Are you sure you want to exit?"));
  EXPECT_TRUE(app->Shows("halt name"));
  // The second press only closed the question, so a third has to open it again before it can be
  // answered.
  app->Back();
  app->TapWhenReady("yes");
  ExpectWayBackToPlay();
}

// Only the score card keeps the player at the table through a pause; the halt panel does not.
TEST_F(WaysOut, APauseAfterAHaltLeavesForTheLobby) {
  PlayPuppet();
  puppet.reset();
  ExpectToast("Opponent left the game!", 1);
  PauseAndResume();
  ExpectToast("Application was paused!", 1);
  EXPECT_EQ(Chips(), kChipsAtTable);
  ExpectWayBackToPlay();
}

TEST_F(WaysOut, APauseInTheSearchAndInTheMatch) {
  // A step that was under way must not take the screen off its way out.
  Search();
  UntilState(LOGIN_TO_FB);
  app->Wait(0.5);
  PauseAndResume();
  ExpectToast("Application was paused!", 1);
  ExpectWayBackToPlay();

  // The player is at a table again by now, so this second pause strikes a match and not a search.
  PauseAndResume();
  ExpectToast("Application was paused!", 1);
  ExpectWayBackToPlay();
}

TEST_F(WaysOut, TheBackKeyInARoomAndTheExitButtonDuringTheDeal) {
  Search();
  UntilInRoom();
  app->Back();
  app->TapWhenReady("yes");
  ArriveIn(scenes::kLobby);
  // Leaving the room has to close the connection too, not merely change the scene.
  EXPECT_FALSE(Use<rooms::RoomClient>().IsConnected());

  Search();
  UntilAtTable();
  app->Tap("back");
  app->TapWhenReady("yes");
  ExpectWayBackToPlay();
}

}  // namespace
}  // namespace kelvor::test
