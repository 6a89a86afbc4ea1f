// Online matches that run their course.
#include "lobby/profile/kelvor_gold_profile.h"
#include "online/pieces/km3mp_board.h"
#include "online/ui/km3mp_ui_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "shell/features/saf_manager.h"
#include "support/online/online_journey.h"
#include "support/services/fake_services.h"
#include "support/table/notice_watch.h"

namespace kelvor::test {
namespace {
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

class OnlineMatch : public OnlineJourney {
 protected:
  // Compares one side's table with the server's record. The index is that side's seat, and with
  // two seats 1 - index is the other: seat 1 expects finalScores[1] as its own and finalScores[0]
  // as the opponent's. The size is asserted first because both entries are read.
  void ExpectServersResult(TablePlayer& seat, int index) {
    EXPECT_EQ(seat.Board(), wire->board);
    ASSERT_EQ(wire->finalScores.size(), 2u);
    EXPECT_EQ(seat.ShownNumber("player score"), wire->finalScores[index]);
    EXPECT_EQ(seat.ShownNumber("opponent score"), wire->finalScores[1 - index]);
  }

  // Drawn over the felt, and within it.
  bool IsOverFelt(Node& object) {
    // The shown objects are listed in drawing order, so a later position means drawn on top. If
    // the felt isn't shown, its search gives the end of the list, which nothing can follow, and
    // the answer is false.
    const Ref<Node> felt = app->Find("felt");
    const Rect bounds = object.CanvasBounds();
    const std::vector<Ref<Node>> drawn = app->ShownObjects();
    return felt->CanvasBounds().Contains(bounds.min) && felt->CanvasBounds().Contains(bounds.max) &&
           std::ranges::find(drawn, Ref(object)) > std::ranges::find(drawn, felt);
  }

  // Plays both apps in turn, with seat 0 playing to lose so that the payout is known beforehand.
  // Four start cards leave 36 cells, 18 for each seat, so the rival fills the last one. The loop
  // then leaves by the rival's board, because the player's may lag behind by the delay of the
  // frames and would be asked for a turn that never comes.
  void PlayOutBothSeats() {
    while (player->Board().size() < 40) {
      ASSERT_TRUE(player->AwaitTurn());
      player->PlayBest(true);
      ASSERT_TRUE(rivalPlayer->AwaitTurn());
      rivalPlayer->PlayBest();
      app->Wait(1);
      if (rivalPlayer->Board().size() == 40) break;
    }
    player->PlayToEnd();
    rivalPlayer->PlayToEnd();
  }
};

TEST_F(OnlineMatch, AgainstABotWithANameAndAFaceToTheScoreCardAndBack) {
  FakeAnalytics* analytics = nullptr;
  // The fake is put in place during the launch, so that it is there before the first event of the
  // match.
  LaunchLoggedIn([&] { analytics = &Provide<AnalyticsService, FakeAnalytics>(); });
  PlayBot();
  // Below the felt lie the logo and the rules' button.
  std::optional<NoticeWatch> notices(*app);
  EXPECT_EQ(Chips(), kChipsAtTable);
  EXPECT_EQ(app->TextOf("player name"), "Ada");
  EXPECT_EQ(app->TextOf("opponent name"), Use<rooms::RoomClient>().CurrentRoom()->Property("Bot1Name"));
  EXPECT_FALSE(PictureIn(*app, "opponent portrait")->rgba.empty()) << "The bot's face is a downloaded one";

  player->PlayToEnd(true);
  ExpectServersResult(*player, 0);
  // The player has seat 0, so the server's list reads own score first.
  EXPECT_THAT(wire->finalScores, ElementsAre(player->myPoints, player->theirPoints));
  EXPECT_EQ(wire->board.size(), 40u);
  EXPECT_FALSE(notices->seen.empty());
  // The watch is held in an optional so that it can end here, before the score card is closed and
  // the table is left.
  notices.reset();
  EXPECT_EQ(Chips(), kChipsAtTable - 200);
  EXPECT_THAT(analytics->events,
              testing::IsSupersetOf({"kelvor_mp_game_start", "kelvor_mp_bot_start", "kelvor_match_lose",
                                     "kelvor_mp_game_end", "kelvor_mp_bot_end"}));

  // The match is over, so a pause no longer throws the player out.
  app->Pause();
  app->Resume();
  app->Wait(3);
  app->TapWhenReady("ok");
  ExpectWayBackToPlay();
}

// The banner that a single-player match puts up stays for the online one, and takes the room below the
// logo and the rules' button.
TEST_F(OnlineMatch, BesideTheBannerTheNoticesCoverNeitherTheLogoNorTheRulesButton) {
  LaunchLoggedIn();
  StandaloneFeatrues::SAFManager::instance()->AdManager->LoadAndShowBannerAd(false);
  PlayBot();
  // Without both on screen the watch below would have nothing to find covered and would pass for
  // no reason.
  ASSERT_TRUE(app->Shows("banner"));
  ASSERT_TRUE(app->Shows("how to play"));
  NoticeWatch watch(*app);
  while (watch.seen.empty() && player->AwaitTurn()) player->PlayBest();
  app->Wait(3);
  EXPECT_FALSE(watch.seen.empty());
}

TEST_F(OnlineMatch, TheBoardGrowsInQuicklyAndKeepsItsCellsInTheOrderTheyWereFilledAndFound) {
  using KelvorMatch3MP::KM3MPBoard;
  LaunchLoggedIn();
  Search();
  ASSERT_TRUE(app->WaitFor(
      [&] { return app->IsLoaded(scenes::kOnline) && InScene<KM3MPBoard>().Cells().size() == 5; }, 30));
  KM3MPBoard& board = InScene<KM3MPBoard>();
  // Relative to the board's own cell scale, so 1 means fully grown whatever size the scene chose.
  const auto scale = [&](int row, int column) {
    return board.CellAt({row, column})->node().Scale().x / board.m_ManualCellScale;
  };
  // The farthest cell takes 4 * 7 / 40.5 + 0.01 seconds, a third of what the single-player board takes.
  int frames = 0;
  // Steps frame by frame to time the growth, and gives up after 200 frames so that a cell that
  // never grows can't hang the test. The farthest cell is expected after about 0.70 seconds, while
  // 0,0 needs only 0.01 and must be done by then.
  for (; scale(4, 7) < 1 && frames < 200; ++frames) app->Step();
  EXPECT_FLOAT_EQ(scale(0, 0), 1);
  EXPECT_NEAR(frames * Driver::kFrameSeconds, 4 * 7 / 40.5 + 0.01, 0.05);
  // The dealt start cards then grow in within 0.2 seconds.
  app->Wait(0.25);
  ASSERT_EQ(board.CloseCells.size(), 4u);
  for (const auto& cell : board.CloseCells) EXPECT_FLOAT_EQ(cell->GetCardData()->node().Scale().x, 1);

  const auto places = [](const table::CellList& cells) {
    std::vector<std::pair<int, int>> list;
    for (const auto& cell : cells) list.emplace_back(cell->RowIndex, cell->ColumnIndex);
    return list;
  };
  // The cells are listed in the order in which the start cards were dealt, not sorted by place.
  EXPECT_THAT(places(board.CloseCells), ElementsAre(Pair(2, 3), Pair(3, 3), Pair(2, 2), Pair(3, 2)));
  EXPECT_EQ(board.OpenCells.size(), 36u);
  // The open cells run down each column before moving to the next, with the cells under the start
  // cards left out.
  const auto open = places(board.OpenCells);
  EXPECT_THAT(std::vector(open.begin(), open.begin() + 6),
              ElementsAre(Pair(0, 0), Pair(1, 0), Pair(2, 0), Pair(3, 0), Pair(4, 0), Pair(0, 1)));
  // Every neighbour of a card, diagonals included, is listed once, where it is first found. Around
  // 2,3 these are the five from 1,2 to 3,4; 3,3 adds the three in row 4; 2,2 adds the three in
  // column 1; and 3,2 adds just 4,1. The twelve are the ring around the 2 by 2 block.
  const auto edge = ElementsAre(Pair(1, 2), Pair(1, 3), Pair(1, 4), Pair(2, 4), Pair(3, 4), Pair(4, 2),
                                Pair(4, 3), Pair(4, 4), Pair(1, 1), Pair(2, 1), Pair(3, 1), Pair(4, 1));
  EXPECT_THAT(places(board.EdgeCells), edge);
  EXPECT_EQ(board.CellAt({4, 7})->DebugText->GetText(), "4,7");
  // The label is filled in but fully transparent.
  EXPECT_EQ(board.CellAt({4, 7})->DebugText->color.a, 0);

  // Nothing of this changes the board.
  const table::CardData& dealt = *board.CellAt({2, 3})->GetCardData();
  // A card can be taken back only from the cell that holds it. Here the card of 2,3 is named with
  // a cell that holds another card and then with an empty one.
  EXPECT_FALSE(board.ResolveInvalidCardMP(dealt, *board.CellAt({3, 3})));
  EXPECT_FALSE(board.ResolveInvalidCardMP(dealt, *board.CellAt({0, 0})));
  // One step outside the board on each axis: row -1, and column 8 where the last is 7.
  for (const auto& [row, column] : {std::pair(-1, 0), std::pair(0, 8)}) {
    try {
      // Has to throw; the failure after it is reached only if it returns. The lists are checked
      // again below, so the throw must also come before anything is changed.
      board.SetCard(row, column, board.CellAt({3, 3})->GetCardData(), {}, true);
      ADD_FAILURE() << "Placed at " << row << "," << column;
    } catch (const std::out_of_range& error) {
      EXPECT_STREQ(error.what(), "Game Aborted!");
    }
  }
  // Asking about an empty cell or a place off the board gives an empty result and no exception,
  // unlike placing a card there.
  EXPECT_TRUE(board.GetPossibleMatches(0, 0, false).empty());
  EXPECT_TRUE(board.GetPossibleMatches(-1, 0, false).empty());
  EXPECT_EQ(places(board.CloseCells).size(), 4u);
  EXPECT_EQ(board.OpenCells.size(), 36u);
  EXPECT_THAT(places(board.EdgeCells), edge);

  // A card that lands and is taken back frees its cell at the end of the open ones, and the edge is as
  // before.
  ASSERT_TRUE(player->AwaitTurn());
  player->Play(0, {1, 2});
  // Long enough for the card to land. The counts further down also rely on the opponent not having
  // answered yet.
  app->Wait(0.6);
  table::Cell& played = *board.CellAt({1, 2});
  ASSERT_TRUE(played.IsHasCard());
  EXPECT_THAT(places(board.CloseCells).back(), Pair(1, 2));
  // This time the card and the cell belong together, so the call succeeds and undoes the move.
  EXPECT_TRUE(board.ResolveInvalidCardMP(*played.GetCardData(), played));
  EXPECT_FALSE(played.IsHasCard());
  EXPECT_THAT(places(board.OpenCells).back(), Pair(1, 2));
  EXPECT_EQ(board.OpenCells.size(), 36u);
  EXPECT_EQ(board.CloseCells.size(), 4u);
  EXPECT_THAT(places(board.EdgeCells), edge);
}

TEST_F(OnlineMatch, TwoPlayersSeeEachOtherAndEndAlikeThoughEveryFrameIsDelayed) {
  LaunchLoggedIn();
  LaunchRival();
  // The start is four hops that must fit into the 4 s watchdog.
  Server().SetDelays(0s, 900ms);
  // With 0.9 seconds at most for each hop, four of them take up to 3.6 seconds and stay below the
  // 4 of the watchdog.
  PlayRival();
  app->Wait(3);
  EXPECT_EQ(app->TextOf("opponent name"), "Ben");
  EXPECT_EQ(rival->TextOf("opponent name"), "Ada");
  const auto face = [](Driver& driver, const char* portrait) { return PictureIn(driver, portrait)->rgba; };
  // The pictures are compared by their pixels across the two apps. The third check makes sure that
  // the two faces differ, since otherwise a mix-up of the seats would pass the first two.
  EXPECT_TRUE(face(*app, "opponent portrait") == face(*rival, "portrait"));
  EXPECT_TRUE(face(*rival, "opponent portrait") == face(*app, "portrait"));
  EXPECT_FALSE(face(*app, "opponent portrait") == face(*app, "portrait"));

  // Raised only now that the match has started: four hops of 2 seconds would take 8 and set off
  // the watchdog.
  Server().SetDelays(0s, 2s);
  PlayOutBothSeats();
  ExpectServersResult(*player, 0);
  ExpectServersResult(*rivalPlayer, 1);
  EXPECT_EQ(Chips(), kChipsAtTable - 200);
  EXPECT_EQ(rivalPlayer->ShownNumber("chips"), kChipsAtTable + 400);
}

// The other side fetches the chosen portrait from the server, in place of the account's face. Two who chose
// the same one still meet.
TEST_F(OnlineMatch, ThePortraitChosenInTheProfileIsTheFaceThatBothPlayersSee) {
  // Returns a launch step that stores the choice. The number is captured by copy because the
  // lambda outlives the call that makes it.
  const auto choose = [](int portrait) {
    return [portrait] { Use<Preferences>().SetInt("KelvorGold_clientpic", portrait); };
  };
  // Both sides pick this number in the first round, which is why the OpponentUrl of the room can
  // be compared with the player's own ClientPicUrl.
  constexpr int kSecondWoman = 3;
  LaunchLoggedIn(choose(kSecondWoman));
  LaunchRival(choose(kSecondWoman));
  PlayRival();
  app->Wait(3);
  app->engine();
  // The expected pixels come straight from the art file, so all four portraits are checked against
  // one source outside the match.
  const std::vector<std::uint8_t> chosen =
      Use<PictureCodec>().Decode(ReadFile(Art("avatars/female_2")->file).value())->rgba;
  // Each was told of the other's profile, not of a bot's.
  EXPECT_EQ(Use<rooms::RoomClient>().CurrentRoom()->Property("OpponentUrl"),
            KelvorExtras::KelvorGoldProfile::instance()->ClientPicUrl());
  for (Driver* side : {&*app, &*rival}) {
    for (const char* seat : {"portrait", "opponent portrait"})
      EXPECT_TRUE(PictureIn(*side, seat)->rgba == chosen);
  }

  // Both apps are closed before the second pair starts. With different choices this round tells
  // the seats apart, which the equal faces of the first could not.
  rival.reset();
  Quit();
  options.seed += 1;
  LaunchLoggedIn(choose(kSecondWoman));
  LaunchRival(choose(kSecondWoman + 1));
  PlayRival();
  app->Wait(3);
  EXPECT_TRUE(PictureIn(*app, "portrait")->rgba == PictureIn(*rival, "opponent portrait")->rgba);
  EXPECT_TRUE(PictureIn(*rival, "portrait")->rgba == PictureIn(*app, "opponent portrait")->rgba);
  EXPECT_FALSE(PictureIn(*app, "portrait")->rgba == PictureIn(*app, "opponent portrait")->rgba);
}

TEST_F(OnlineMatch, WhatAMasterClientSaysAtTheTableWaitsForAMemberWhoseSceneLoadsLater) {
  LaunchLoggedIn();
  puppet.emplace(Server(), "Nickname");
  puppet->CreateRoom();
  Search();
  UntilInRoom();
  // Permit makes the app load the table, and the puppet goes on talking without waiting for it.
  // The profile, timer and start that follow must therefore be kept until the scene is there.
  puppet->Call(kMatchmakingView, "Permit");
  puppet->Call(kFirstSeatView, "PlayerProfileSync", {"Pia", FaceUrl("pia")});
  puppet->Raise(EventCodes::START_TIMER, R"({"PlayerIndex":0})");
  puppet->Raise(EventCodes::START_GAME, KelvorMatch3MP::kStartGameContent);
  UntilAtTable();
  app->Until("opponent name", 5);
  // The name from the profile message, not the "Nickname" under which the puppet entered the room,
  // proves that the early message was delivered.
  EXPECT_EQ(app->TextOf("opponent name"), "Pia");
  EXPECT_FALSE(PictureIn(*app, "opponent portrait")->rgba.empty());
}

TEST_F(OnlineMatch, AMasterClientDealsWhetherTheOtherSceneLoadsEarlierOrMuchLater) {
  LaunchLoggedIn();
  for (const double lateBy : {0, 7}) {
    Search();
    LetPuppetJoin();
    // The wire keeps counting over both rounds, so the second one has to wait for a frame beyond
    // those already sent.
    const int earlier = wire->Sent("LoadGameScene");
    ASSERT_TRUE(app->WaitFor([&] { return wire->Sent("LoadGameScene") > earlier; }));
    puppet->Call(kMatchmakingView, "FinaleCheck");
    // Stands for the time that the puppet's scene needs: it reports its profile and its readiness
    // either at once or 7 seconds after confirming.
    app->Wait(lateBy);
    puppet->Call(kFirstSeatView + 1, "PlayerProfileSync", {"Pia-Marie", FaceUrl("pia")});
    puppet->Call(kMatchView, "PlayerReady");
    puppet->Raise(EventCodes::START_TIMER, R"({"PlayerIndex":1})");
    UntilAtTable();
    ASSERT_TRUE(player->AwaitTurn(5));
    EXPECT_EQ(app->TextOf("opponent name"), "Pia-Marie");
    // Leaves the match through the menu so that the next round can search again from the lobby.
    app->Tap("back");
    app->TapWhenReady("yes");
    ArriveIn(scenes::kLobby);
  }
}

// Three empty rounds are six turns. At up to 34 seconds each, the time that other tests here allow
// a turn to run out, they take 204 seconds and fit into the 220 waited for.
TEST_F(OnlineMatch, ATieGoesToTheLowerSeat) {
  LaunchLoggedIn();
  LaunchRival();
  PlayRival();
  // Nobody plays, so the server ends the match after three empty rounds.
  app->Until("score card", 220);
  rival->Until("score card");
  EXPECT_THAT(wire->finalScores, ElementsAre(0, 0));
  // At 0 to 0 seat 0 is paid as the winner and seat 1 as the loser.
  EXPECT_EQ(Chips(), kChipsAtTable + 400);
  EXPECT_EQ(rivalPlayer->ShownNumber("chips"), kChipsAtTable - 200);
}

class DelayedMatch : public OnlineMatch, public testing::WithParamInterface<int> {};

// The bot moves before the deal is laid out or its turn has opened here, so its moves queue behind their
// turns.
TEST_P(DelayedMatch, EndsWithTheServersBoardAndScores) {
  // The server is replaced before the launch, so that the app connects to this one. The test's
  // parameter is the server's seed.
  server = std::make_shared<server::MemoryServer>(
      server::MatchOptions{.seed = static_cast<std::uint64_t>(GetParam()), .botDelay = 0s});
  LaunchLoggedIn();
  Server().SetDelays(0s, 2s);
  Search();
  UntilAtTable();
  player->PlayToEnd();
  ExpectServersResult(*player, 0);
  // The result isn't fixed by the seed here, so the payout is taken from the server's scores, with
  // a tie going to seat 0.
  EXPECT_EQ(Chips(), kChipsAtTable + (wire->finalScores.at(0) >= wire->finalScores.at(1) ? 400 : -200));
}
INSTANTIATE_TEST_SUITE_P(Seeds, DelayedMatch, testing::Values(2, 3));

TEST_F(OnlineMatch, ATurnThatRunsOutMidDragSendsNothingAndPlayGoesOn) {
  LaunchLoggedIn();
  PlayBot();
  const auto hand = player->Hand();
  const Vec2 cell = app->CentreOf("cell 0,0");
  // The card is picked up and held over a free cell without letting go, so the turn ends in the
  // middle of the drag. The release comes after the time-out and must not count as a move.
  app->PressAt(app->CentreOf("hand 1"));
  app->MoveTo(cell);
  ExpectToast("PLAYER 1 TIME OUT!", 34);
  app->Release();
  ASSERT_TRUE(player->AwaitTurn());
  EXPECT_EQ(wire->Sent("CardIndex"), 0);
  EXPECT_EQ(player->Hand(), hand);
  EXPECT_EQ(player->Board(), wire->board);
  // The four start cards and the one that the bot played after the lost turn.
  EXPECT_EQ(wire->board.size(), 5u);
}

TEST_F(OnlineMatch, AMoveThatArrivesTooLateIsTakenBackAndCanBePlayedAgain) {
  LaunchLoggedIn();
  PlayBot();
  const auto hand = player->Hand();
  app->Wait(27);
  // The delay covers just the frames of this one move. Played 27 seconds into the turn and held
  // for 6, it reaches the server after about 33, when the turn is over.
  Server().SetDelays(6s, 6s);
  player->Play(2, {0, 0});
  Server().SetDelays(0s, 0s);
  app->Wait(1);
  // The card lies on the board before the server has answered; the refusal takes it back later.
  EXPECT_TRUE(player->Board().contains({0, 0}));

  ExpectToast("PLAYER 1 TIME OUT!", 6);
  ExpectToast("PLAYER 1 INVALID MOVE!", 1);
  ASSERT_TRUE(player->AwaitTurn());
  EXPECT_EQ(player->Hand(), hand);
  EXPECT_EQ(player->Board(), wire->board);

  // The same card on the same cell, now in time, shows that the undo left both the hand and the
  // cell usable.
  player->Play(2, {0, 0});
  ASSERT_TRUE(player->AwaitTurn());
  EXPECT_EQ(wire->board.at({0, 0}), hand[2]);
  EXPECT_EQ(player->Board(), wire->board);
}

TEST_F(OnlineMatch, AMoveThatComesAfterTheSeatsOwnTimerRanOutIsStillShown) {
  // The bot answers after 32 seconds, later than its turn lasts on the player's screen. The move
  // must still be applied, giving four start cards, the player's card and the bot's.
  server = std::make_shared<server::MemoryServer>(server::MatchOptions{.botDelay = 32s});
  LaunchLoggedIn();
  PlayBot();
  player->Play(0, {0, 0});
  ASSERT_TRUE(player->AwaitTurn(50));
  EXPECT_EQ(wire->board.size(), 6u);
  EXPECT_EQ(player->Board(), wire->board);
}

TEST_F(OnlineMatch, ATakenBackMoveThatTheServerCountsAfterAllReturnsToTheBoard) {
  // The server gives up on both seats while the first turn is still open here.
  server = std::make_shared<server::MemoryServer>(server::MatchOptions{.turnTimeout = 5s});
  LaunchLoggedIn();
  PlayPuppet();
  // Two turns of 5 seconds have then passed on the server, so it is again seat 0's turn there, and
  // the move is accepted although this side is still in the first turn.
  app->Wait(10);
  player->Play(0, {0, 0});
  ExpectToast("PLAYER 1 INVALID MOVE!", 3);
  EXPECT_FALSE(player->Board().contains({0, 0}));
  // Here the two sides disagree: the server has the card, the player's board has taken it back.
  // The wait that follows gives the match time to bring the card back.
  ASSERT_TRUE(wire->board.contains({0, 0}));
  app->Wait(32);
  EXPECT_EQ(player->Board(), wire->board);
}

TEST_F(OnlineMatch, TheStartUpScreenLeavesTheTableFreeAndPlaysItsLogoOnceOverTheMiddle) {
  LaunchLoggedIn();
  PlayBot();
  const Rect felt = app->Find("felt")->CanvasBounds();
  EXPECT_FALSE(felt.Overlaps(app->Find("how to play")->CanvasBounds()));
  EXPECT_FALSE(felt.Overlaps(app->Find("logo picture")->CanvasBounds()));

  // The first round opens the rules from the start-up screen, the second from the settings. Only
  // the first may play the logo.
  for (const bool first : {true, false}) {
    if (!first) app->TapWhenReady("settings");
    app->TapWhenReady(first ? "how to play" : "rules");
    app->TapWhenReady("ok");
    bool played = false;
    // The condition returns false each time, so the wait runs its full 2 seconds and checks the
    // logo at every look. Both checks pass while no logo is there, and played remembers whether
    // one ever was.
    app->WaitFor(
        [&] {
          const Ref<Node> logo = app->Find("logo picture");
          played |= static_cast<bool>(logo);
          EXPECT_TRUE(!logo || IsOverFelt(*logo));
          // The canvas has its origin in the middle, so a centre at x 0 is the middle of the
          // screen.
          EXPECT_TRUE(!logo || logo->CanvasBounds().Centre().x == 0);
          return false;
        },
        2);
    EXPECT_EQ(played, first);
    EXPECT_FALSE(app->Shows("logo picture"));
  }
  player->PlayBest();
  ASSERT_TRUE(player->AwaitTurn());
  EXPECT_EQ(wire->board.size(), 6u);
}

// No shipped button offers it: the reloaded scene has no room.
TEST_F(OnlineMatch, PlayAgainIsNotedOnlyAfterADealAndEndsInTheLobby) {
  LaunchLoggedIn();
  // MeetPuppet brings the player to a table without a deal, PlayBot to a running match. Only the
  // second may leave the mark that a game was on.
  for (const bool dealt : {false, true}) {
    dealt ? PlayBot() : MeetPuppet();
    InScene<KelvorMatch3MP::KM3MPUIManager>().OnPlayAgainClick();
    app->Wait(1);
    EXPECT_EQ(table::TakeWasInGame("KelvorMatch3"), dealt);
    ExpectToast("Connection Error!", 10);
    // Drops the puppet of the first round, and does nothing in the second, where none was made.
    // Both rounds have to end in the lobby, from which the next search starts.
    puppet.reset();
    ArriveIn(scenes::kLobby, 3);
  }
}

}  // namespace
}  // namespace kelvor::test
