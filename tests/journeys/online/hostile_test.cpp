// What a hostile server or member says is logged and not applied.
#include "match_protocol/payloads.h"
#include "support/online/online_journey.h"

namespace kelvor::test {
namespace {
using namespace KelvorMatch3MP;
using enum EventCodes;

constexpr char kAce[] = R"({"CardType":2,"Value":14,"KelvorCardValue":1})";

// Takes the row before the column but writes BoardCol before BoardRow, so the arguments change
// places in the call. The doubled braces are how fmt prints a literal one. The card is inserted as
// raw JSON, which lets a test pass "null" or a record that is no card.
std::string Move(int seat, int cardIndex, int row, int column, const std::string& card = kAce) {
  return fmt::format(R"({{"PlayerIndex":{},"CardIndex":{},"BoardCol":{},"BoardRow":{},"Card":{}}})", seat,
                     cardIndex, column, row, card);
}

class Hostile : public OnlineJourney {
 protected:
  Hostile() { LaunchLoggedIn(); }

  // Wants exactly one new log line, so a payload that is silently dropped fails as well as one
  // that is applied. The count is taken before the injection, and anything else refused within the
  // 0.3 seconds would be counted too.
  void ExpectRefused(EventCodes code, const std::string& payload) {
    const int before = log.Count("not applied");
    Inject(code, payload);
    app->Wait(0.3);
    EXPECT_EQ(log.Count("not applied"), before + 1) << static_cast<int>(code) << " " << payload;
  }
};

TEST_F(Hostile, EventsThatDoNotFitTheMatchChangeNothing) {
  PlayPuppet();
  // This move and the MOVE_END after it hand the turn to seat 1, which the moves in the table
  // below rely on.
  player->Play(0, {0, 0});
  puppet->Raise(MOVE_END, R"({"PlayerIndex":0})");
  app->Wait(2);

  // It is the opponent's turn.
  const std::pair<EventCodes, std::string> kEvents[] = {
      {TOGGLE, R"({"PlayerIndex":2,"AllPlayerScores":[5,5]})"},
      {TOGGLE, R"({"PlayerIndex":-1,"AllPlayerScores":[5,5]})"},
      {TOGGLE, R"({"PlayerIndex":0,"AllPlayerScores":[5]})"},
      {TOGGLE, "{"},
      {MOVE, Move(2, 0, 4, 7)},
      {MOVE, Move(-5, -1, 0, 0)},
      {MOVE, Move(0, 1, 4, 7)},
      {MOVE, Move(1, 4, 4, 7)},
      {MOVE, Move(1, -2, 4, 7)},
      {MOVE, Move(1, 0, 5, 0)},
      {MOVE, Move(1, 0, 0, -2147483647)},
      {MOVE, Move(1, 0, 2, 2)},
      {MOVE, Move(1, 0, 4, 7, "null")},
      {MOVE, Move(1, 0, 4, 7, R"({"CardType":9,"Value":1,"KelvorCardValue":77})")},
      {GAME_END, R"({"playerScores":[900]})"},
      {GAME_END, "[]"},
      {HALT, R"({"disconnectedPlayerIdx":7,"playerScores":[1,2]})"},
      {HALT, "nonsense"},
  };
  // Seat 1 is to move, so a move by seat 0 is out of turn. The moves by seat 1 reach the other
  // checks: card 4 or -2 where a hand has 0 to 3, row 5 where the last is 4, a column far below
  // zero, the cell 2,2 that a start card holds, and a card that is null or out of range.
  for (const auto& [code, payload] : kEvents) ExpectRefused(code, payload);
  for (const EventCodes code : {MOVE, CARD_DIST, FORCE_KICK, static_cast<EventCodes>(255)})
    Inject(code, "[[");

  // The puppet makes no move of its own, so the wait is long enough for its turn to run out. The
  // score of 0 afterwards shows that neither the 5 nor the 900 from the payloads got through.
  ASSERT_TRUE(player->AwaitTurn(40));
  EXPECT_EQ(player->Board(), wire->board);
  EXPECT_EQ(player->ShownNumber("opponent score"), 0);
  EXPECT_EQ(Chips(), kChipsAtTable);
}

TEST_F(Hostile, AFloodOfTurnsIsCutOffAndThePlayerCanStillLeave) {
  PlayBot();
  for (int i = 0; i < 1000; ++i) Inject(TOGGLE, R"({"PlayerIndex":1,"AllPlayerScores":[0,0]})");
  app->Wait(1);
  // The bound lies below the 1000 sent because some of the flood may still be applied before the
  // cut-off.
  EXPECT_GT(log.Count("TOGGLE not applied"), 800);
  app->Tap("back");
  app->TapWhenReady("yes");
  ExpectWayBackToPlay();
}

TEST_F(Hostile, ABadDealIsNoDealAndNothingCountsBeforeOne) {
  MeetPuppet();
  Deal deal(rules::kPackSize, CardRecord::Of({}));
  // Eleven records are too few for a deal. The next attempt has the full length but ends in a card
  // of Value 15, one above the 14 of kAce, and the third isn't a list at all.
  ExpectRefused(CARD_DIST, Serialize({deal.begin(), deal.begin() + 11}));
  deal.back().Value = 15;
  ExpectRefused(CARD_DIST, Serialize(deal));
  ExpectRefused(CARD_DIST, "{}");
  // These three are well formed and would fit a running match; they are refused because no cards
  // have been dealt yet.
  ExpectRefused(TOGGLE, R"({"PlayerIndex":0,"AllPlayerScores":[0,0]})");
  ExpectRefused(MOVE, Move(1, 0, 0, 0));
  ExpectRefused(GAME_END, R"({"playerScores":[900,0]})");
  EXPECT_FALSE(app->Shows("cell 0,0"));
  ExpectToast("Connection Error!", 10);
  ExpectWayBackToPlay();
}

TEST_F(Hostile, OnlyTheMasterClientLoadsTheGameAndEachMemberConfirmsOnce) {
  // Searching before the puppet joins makes the app the first member and so the master client.
  // LoadGameScene and Permit from the puppet therefore come from a member without that right, and
  // its second FinaleCheck adds nothing to the first.
  Search();
  LetPuppetJoin();
  for (const char* method : {"FinaleCheck", "FinaleCheck", "LoadGameScene", "Permit"})
    puppet->Call(kMatchmakingView, method);
  app->Wait(1.5);
  EXPECT_TRUE(app->IsLoaded(scenes::kMatchmaking));
  EXPECT_EQ(wire->Sent("Permit"), 1) << "The puppet's own";
  UntilAtTable();
}

TEST_F(Hostile, AMemberCannotConfirmTwiceByComingBack) {
  Search();
  UntilInRoom();
  for (int visit = 0; visit < 2; ++visit) {
    // Replacing the puppet drops its old connection, so the second visit is a new join under the
    // same name. Two confirmations from one guest must not pass for those of two members.
    puppet.emplace(Server(), "Pia");
    puppet->JoinRoom();
    puppet->Call(kMatchmakingView, "FinaleCheck");
    app->Wait(0.5);
  }
  EXPECT_EQ(wire->Sent("Permit"), 0);
}

TEST_F(Hostile, AMemberThatMakesItselfMasterWhileTheSceneLoadsGetsNoMatchWithSwappedSeats) {
  Search();
  LetPuppetJoin();
  // The claim has to fall between the app's order to load and the moment its table is up, hence
  // the wait for the frame on the wire.
  ASSERT_TRUE(app->WaitFor([&] { return wire->Sent("LoadGameScene") > 0; }));
  puppet->Call(kMatchmakingView, "FinaleCheck");
  puppet->ClaimMaster();
  puppet->Raise(START_GAME, kStartGameContent);
  puppet->Raise(START_TIMER, R"({"PlayerIndex":0})");
  UntilAtTable();
  ExpectToast("Connection Error!", 10);
  EXPECT_EQ(log.Count("CARD_DIST not applied"), 1);
  ExpectWayBackToPlay();
}

TEST_F(Hostile, AStrangersRoomWithoutTheMatchCatchesNoSearch) {
  puppet.emplace(Server(), "Pia");
  puppet->CreateRoom(2, /*plugin=*/"");
  Search();
  UntilInRoom();
  const rooms::JoinedRoom& room = *Use<rooms::RoomClient>().CurrentRoom();
  // The puppet's room is the first on the server, so a search that had taken it would be in room-1
  // with two members.
  EXPECT_NE(room.Name(), "room-1");
  EXPECT_EQ(room.MemberCount(), 1);
}

TEST_F(Hostile, AFloodOfProfilesInTheRoomCostsOnlyAFewDownloads) {
  puppet.emplace(Server(), "Pia");
  puppet->CreateRoom();
  Search();
  UntilInRoom();
  // Taken once the app is in the room, so that requests made on the way there don't count. Each of
  // the 100 profiles names a different picture, so none can be served from an earlier download.
  const int before = Server().HttpRequestCount();
  for (int i = 0; i < 100; ++i)
    puppet->Call(kMatchmakingView, "LobbyProfileSync", {"Pia", FaceUrl(std::to_string(i))});
  app->Wait(0.5);
  EXPECT_LE(Server().HttpRequestCount() - before, 16);
}

TEST_F(Hostile, AFloodOfProfilesCostsOnlyAFewDownloads) {
  PlayPuppet();
  const int before = Server().HttpRequestCount();
  for (int i = 0; i < 100; ++i)
    puppet->Call(kFirstSeatView + 1, "PlayerProfileSync", {"Pia", FaceUrl(std::to_string(i))});
  app->Wait(0.5);
  EXPECT_LT(Server().HttpRequestCount() - before, 10);
}

// The puppet creates the room and is thus the master client, whose Permit does count, unlike that
// of a guest. The 3 seconds at the table give a second load time to show itself.
TEST_F(Hostile, AMasterClientThatPermitsTwiceLoadsTheGameOnce) {
  puppet.emplace(Server(), "Pia");
  puppet->CreateRoom();
  Search();
  UntilInRoom();
  puppet->Call(kMatchmakingView, "Permit");
  puppet->Call(kMatchmakingView, "Permit");
  UntilAtTable();
  app->Wait(3);
  EXPECT_TRUE(Use<rooms::RoomClient>().InRoom());
}

TEST_F(Hostile, AMemberSpeaksOnlyForItsOwnSeatAndItsLastWordOnItsPictureHolds) {
  MeetPuppet();
  // The first seat is the app's own, so this name must not stick and "Ada" is expected below.
  puppet->Call(kFirstSeatView, "PlayerProfileSync", {"Fool", FaceUrl("fool")});
  // The first of these two downloads is the one that ends last.
  Server().SetCondition(server::MemoryServer::Condition::Slow);
  puppet->Call(kFirstSeatView + 1, "PlayerProfileSync", {"Pia", FaceUrl("old")});
  app->Wait(0.2);
  Server().SetCondition(server::MemoryServer::Condition::Healthy);
  // Sent while the older picture is still on its way, so the older download ends after the newer
  // one. The name is cut at the space and its markup is not shown, which leaves "Pia-Marie".
  puppet->Call(kFirstSeatView + 1, "PlayerProfileSync", {"Pia-Marie <b>Puppet", FaceUrl("puppet")});
  puppet->Call(kMatchView, "PlayerReady");
  puppet->Call(kMatchView, "PlayerReady");
  puppet->Raise(START_TIMER, R"({"PlayerIndex":1})");
  app->Wait(12);

  // The puppet reported ready twice, yet the match may be started just once.
  EXPECT_EQ(wire->Sent("Start Game"), 1);
  EXPECT_EQ(app->TextOf("player name"), "Ada");
  EXPECT_EQ(app->TextOf("opponent name"), "Pia-Marie");
  EXPECT_FALSE(PictureIn(*app, "opponent portrait")->rgba.empty());
}

}  // namespace
}  // namespace kelvor::test
