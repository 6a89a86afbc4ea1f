/*
 * Plays single-player matches through the running app and compares what the table shows with the
 * cards laid and the chips paid out. A test launches to the table, then alternates between waiting
 * for its turn and playing a card. Scores are recounted from outside by ExpectScoresAsCounted,
 * which is called while the table is at rest: on the player's turn or after the end. The launch
 * options, preferences and scene builders have to be set before the scene that reads them opens. A
 * full game fills 40 cells, and the balance of 2800 at the table becomes 3200 after a win or a tie
 * and 2600 after a loss.
 */
#include <set>

#include "journeys/match3/match3_journey.h"
#include "lobby/identity/login_manager.h"
#include "match3/pieces/km3_board.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/table/notice_watch.h"
#include "table/seat/seat.h"

namespace kelvor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const SeenBoard kTutorialStart{{{2, 3}, "AH"}, {{3, 3}, "KH"}, {{2, 2}, "AD"}, {{3, 2}, "KD"}};

TEST_F(Match3Journey, FirstLaunchLeadsThroughTheTutorialAndTheSecondGameIsUnguided) {
  LaunchToFirstTurn({});
  EXPECT_EQ(Chips(), 2800);
  const std::string revealed = IdentityAndSocial::LoginManager::instance()->opponentName;
  EXPECT_NE(revealed, IdentityAndSocial::kDefaultOpponentName);
  EXPECT_EQ(app->TextOf("opponent name"), table::ShortName(revealed));
  EXPECT_EQ(player->Board(), kTutorialStart);
  EXPECT_THAT(player->Hand(), ElementsAre("QH", "JC", "KC", "QD"));
  EXPECT_THAT(app->TextOf("tutorial text"), HasSubstr("queen of hearts"));
  EXPECT_FALSE(app->Shows("assist"));

  // Only the scripted card moves, only to its cell, and there is no hurry.
  for (const auto& [card, cell] : {std::pair{"hand 1", "cell 4,3"}, {"hand 0", "cell 1,3"}}) {
    // The first pair is the wrong card on the right cell, the second the right card on the wrong
    // cell, so each half of the check is tried alone. Waiting 20 seconds after each also shows
    // that no turn runs out here.
    app->Drag(card, cell);
    app->Wait(20);
    EXPECT_EQ(player->Board(), kTutorialStart);
    EXPECT_TRUE(app->Shows("hint"));
  }

  // The queen goes to row 4, column 3, below the ace in row 2 and the king in row 3. That makes
  // three hearts in sequence down the column, and the 60 points are the player's whole score so
  // far.
  player->Play(0, {4, 3});
  app->Until("PURE RUN +60");
  ASSERT_TRUE(player->AwaitTurn());
  EXPECT_EQ(app->TextOf("player score"), "Score: 60");
  EXPECT_THAT(app->TextOf("tutorial text"), HasSubstr("king of clubs"));
  // The king of clubs lands at row 3, column 1, beside the kings of diamonds and hearts in columns
  // 2 and 3. It still has index 2 although hand 0 was played before it, so playing a card doesn't
  // shift the others.
  player->Play(2, {3, 1});
  app->Until("TRIO +100");
  ASSERT_TRUE(player->AwaitTurn());
  EXPECT_EQ(player->Board().at({4, 1}), "QC");
  EXPECT_EQ(player->Board().at({4, 2}), "4S");
  // A miss in the last guided turn brings its hint back.
  app->Drag("hand 1", "cell 0,0");
  app->Wait(1);
  EXPECT_TRUE(app->Shows("hint"));
  player->Play(1, {2, 1});
  for (const char* step : {"TOTAL 330", "message panel", "assist on", "assist off", "assist"})
    app->Until(step, 10);
  // The computer's turn that follows the guided ones already has the switch, and no tutorial text.
  EXPECT_FALSE(player->IsMyTurn() || app->Shows("tutorial text"));
  EXPECT_EQ(app->TextOf("player score"), "Score: 600");
  ASSERT_TRUE(player->AwaitTurn());
  EXPECT_FALSE(app->Shows("tutorial") || app->Shows("hint"));

  player->PlayToEnd();
  // Five rows of eight columns, start cards included.
  EXPECT_EQ(player->Board().size(), 40u);
  ExpectScoresAsCounted();
  // A tie counts as the player's win, hence the >=.
  const int balance = player->myPoints >= player->theirPoints ? 3200 : 2600;
  app->TapWhenReady("ok");
  ArriveIn(scenes::kLobby);
  EXPECT_EQ(Chips(), balance);

  OpenTable();
  ASSERT_TRUE(player->AwaitTurn());
  EXPECT_NE(player->Board(), kTutorialStart);
  EXPECT_FALSE(app->Shows("tutorial") || app->Shows("hint"));
  // The card has to be read before it is played, because afterwards the hand no longer tells what
  // was there. Landing in the far corner shows that no script limits the choice of cell any more.
  const std::string card = player->Hand()[3];
  player->Play(3, {0, 7});
  ASSERT_TRUE(player->AwaitTurn());
  EXPECT_EQ(player->Board().at({0, 7}), card);
}

// The tutorial's moves score a line of each seat and several lines at once, beside the tutorial's text; later
// lines rise beside the assist switch.
TEST_F(Match3Journey, TheLineNoticesCoverNothingOfTheTable) {
  LaunchToFirstTurn({});
  // Created before the first move, so that the notice of that move is already caught.
  NoticeWatch watch(*app);
  player->Play(0, {4, 3});
  ASSERT_TRUE(player->AwaitTurn());
  player->Play(2, {3, 1});
  ASSERT_TRUE(player->AwaitTurn());
  player->Play(1, {2, 1});
  app->Until("TOTAL 330", 10);
  app->UntilGone("TOTAL 330", 10);
  EXPECT_THAT(watch.seen, testing::IsSupersetOf({"PURE RUN +60", "RUN +40", "TRIO +100", "TOTAL 330"}));

  // Emptied so that the last check can only be met by a notice that rises after the tutorial.
  watch.seen.clear();
  app->Until("assist", 10);
  while (watch.seen.empty() && player->AwaitTurn()) player->PlayBest();
  app->Wait(3);
  EXPECT_FALSE(watch.seen.empty());
}

// The seed picks the game, and toLose both steers the player's moves and states the result
// expected. The two belong together: a new seed needs a run to show that the wanted side wins with
// it.
struct SeededGame {
  int seed;
  bool toLose;
};
class WholeGame : public Match3Journey, public testing::WithParamInterface<SeededGame> {};

TEST_P(WholeGame, ScoresMatchAnIndependentCountAndSettleTheChips) {
  options.seed = GetParam().seed;
  LaunchToTable();
  // The count is compared before every move, so a wrong score shows at the turn after it arose and
  // not just in the final sum. The loop ends when no further turn comes.
  while (player->AwaitTurn()) {
    ExpectScoresAsCounted();
    player->PlayBest(GetParam().toLose);
  }
  player->PlayToEnd();

  const bool won = player->myPoints >= player->theirPoints;
  EXPECT_EQ(won, !GetParam().toLose);
  EXPECT_EQ(player->Board().size(), 40u);
  EXPECT_EQ(Chips(), won ? 3200 : 2600);
  EXPECT_EQ(app->Shows("YOU WIN!"), won);
  const auto shown = [&](const char* row) {
    return app->Find(row)->Find("score")->Require<Text>().GetText();
  };
  // The rows are ordered by points and not by seat, so the larger score is expected first whoever
  // made it.
  EXPECT_EQ(shown("first place"), std::to_string(std::max(player->myPoints, player->theirPoints)));
  EXPECT_EQ(shown("second place"), std::to_string(std::min(player->myPoints, player->theirPoints)));
}
INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame,
                         testing::Values(SeededGame{2, false}, SeededGame{3, false}, SeededGame{4, true}));

// The size of the board is the scene's: any that leaves the deck enough cards for the hands plays.
TEST_F(Match3Journey, ABoardOfFourRowsAndTenColumnsPlaysToItsEnd) {
  constexpr int kRows = 4, kColumns = 10;
  options.seed = 5;
  LaunchToLobby(SkipTutorial);
  // Registered while the app is still in the lobby, so that opening the table already runs this
  // builder. It lets the usual one build the scene and then alters just the board.
  Use<Scenes>().Register(scenes::kSinglePlayer, [](Node& root) {
    scenes::BuildSinglePlayerScene(root);
    auto& board = *root.GetInChildren<KelvorMatch3::KM3Board>();
    // Must run before m_Columns is overwritten, since it needs the old count. Going from 8 columns
    // to 10 gives a factor of 0.8, so ten cells take the width that eight had.
    board.m_ManualCellScale *= static_cast<float>(board.m_Columns) / kColumns;
    board.m_Rows = kRows;
    board.m_Columns = kColumns;
  });
  EnterAsGuest();
  OpenTable();
  while (player->AwaitTurn()) {
    ExpectScoresAsCounted();
    player->PlayBest();
  }
  player->PlayToEnd();

  const SeenBoard board = player->Board();
  ASSERT_EQ(board.size(), static_cast<std::size_t>(kRows * kColumns));
  // The size alone can't tell the shapes apart, as 5 by 8 is 40 too. The places are sorted by row
  // and then column, so the last is 3,9 here and would be 4,7 on the usual board.
  EXPECT_EQ(board.rbegin()->first, Place(kRows - 1, kColumns - 1));
  EXPECT_GT(player->myPoints + player->theirPoints, 0);
  const auto shown = [&](const char* row) {
    return std::stoi(app->Find(row)->Find("score")->Require<Text>().GetText());
  };
  EXPECT_EQ(shown("first place"), std::max(player->myPoints, player->theirPoints));
  EXPECT_EQ(shown("second place"), std::min(player->myPoints, player->theirPoints));
}

TEST_F(Match3Journey, TheChosenBackgroundAndCardBackShow) {
  // The preferences are written during the launch, before the table that reads them is built.
  LaunchToFirstTurn([] {
    SkipTutorial();
    Use<Preferences>().SetInt("BGSkin", 2);
    Use<Preferences>().SetInt("CardSkin", 3);
  });
  EXPECT_EQ(app->Find("background")->Require<Image>().sprite, Art("backgrounds/skin_2"));
  EXPECT_EQ(app->Find("back skin")->Require<Image>().sprite, Art("cards/back_3"));
  EXPECT_FALSE(app->Shows("back picture"));
}

}  // namespace
}  // namespace kelvor::test
