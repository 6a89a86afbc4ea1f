/*
 * Plays the classic game from its opening to the result, and leaves or disturbs it on the way. The
 * journeys start from the menu or straight at the table, let the TablePlayer make the moves, and
 * compare its own count of the points with the numbers on the screen. After a change of scene they
 * check the names of the loaded scenes, so that a scene left behind or loaded twice is noticed.
 */
#include <gmock/gmock.h>

#include "journeys/classic/classic_journey.h"
#include "platform/engine/host/screen.h"
#include "platform/engine/scene/scenes.h"

namespace kelvor::test {
namespace {

using testing::ElementsAre;

TEST_F(ClassicJourney, FirstRunToTheResultThenReplayAndOnToAnotherGame) {
  LaunchToMenu();
  OpenClassic();
  app->Until("ok");
  // The rules hold the game back for as long as they are open: no cell appears, and neither does
  // the close button that they have when opened from the table.
  app->Wait(5);
  EXPECT_FALSE(app->Shows("close") || app->Shows("cell 0,0"));
  app->Tap("ok");

  player->PlayToEnd();
  EXPECT_EQ(player->Board().size(), 35u);
  ExpectScoresAsCounted();
  // minmax gives the smaller one first, so 40 and 55 make second 40 and first 55. Both refer to
  // the fields of the current player, so they must be read before the emplace below replaces it.
  const auto [second, first] = std::minmax(player->myPoints, player->theirPoints);
  EXPECT_EQ(player->ShownNumber("rank 1 points"), first);
  EXPECT_EQ(player->ShownNumber("rank 2 points"), second);
  // The record takes the winner's points, also when the opponent is the winner.
  EXPECT_EQ(ReadFile(recordFile), fmt::format(R"({{"isHowToPlayShown":true,"highScore":{}}})", first));

  app->TapWhenReady("replay");
  // The replay arrives in a scene of the same name as the one it leaves, so the old score card has
  // to be gone first.
  app->UntilGone("score card");
  ArriveIn(scenes::kClassic);
  player.emplace(*app);
  ASSERT_TRUE(player->AwaitTurn());
  // Four dealt cards, and a fifth if the computer begins.
  EXPECT_LE(player->Board().size(), 5u);
  player->PlayToEnd(/*toLose=*/true);
  ExpectScoresAsCounted();
  EXPECT_EQ(app->TextOf("rank 2 name"), "You");

  app->TapWhenReady("main menu");
  ArriveIn(scenes::kLobby);
  EXPECT_EQ(app->TextOf("chips"), "3000");
  app->TapWhenReady("play");
  ArriveIn(scenes::kSinglePlayer);
  EXPECT_TRUE(TablePlayer(*app).AwaitTurn());
  EXPECT_THAT(Use<Scenes>().LoadedNames(), ElementsAre(scenes::kPersistent, scenes::kSinglePlayer));

  // A second launch in the same test finds the record of the first, so the rules stay away this
  // time.
  LaunchToMenu();
  OpenClassic();
  EXPECT_TRUE(player->AwaitTurn());
  EXPECT_FALSE(app->Shows("ok"));
}

class SeededClassic : public ClassicJourney, public testing::WithParamInterface<int> {};

TEST_P(SeededClassic, BothScoresMatchTheCardsOnTheScreenAtEveryTurn) {
  // Set before the launch, which is when the options take effect.
  options.seed = GetParam();
  LaunchToTable();
  // AwaitTurn is false once the game is over, so the points of the last cards are checked after
  // the loop.
  while (player->AwaitTurn()) {
    ExpectScoresAsCounted();
    player->PlayBest();
  }
  ExpectScoresAsCounted();
  EXPECT_EQ(player->Board().size(), 35u);
  EXPECT_EQ(log.Count("GAME DONE!"), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededClassic, testing::Values(2, 3, 4));

TEST_F(ClassicJourney, LeavingInAnyPhaseEndsInAQuietLobby) {
  LaunchToMenu();
  // These steps capture the optional itself, not the TablePlayer in it, and so follow each new one
  // that OpenClassic puts there.
  const auto firstTurn = [&] { player->AwaitTurn(); };
  const auto playUntil = [&](const char* target) {
    while (!app->Shows(target)) player->IsMyTurn() ? player->PlayBest() : app->Wait(0.25);
  };
  // The order matters: the warm-up is left before the rules have been seen, so they still come up
  // for the second phase. That phase closes them, and from then on the deal is reached without
  // them.
  const std::pair<const char*, Action> phases[] = {
      {"warm-up", [] {}},
      // The back key takes the rules away, and the game begins.
      {"rules", [&] { app->Until("ok"), app->Back(); }},
      {"deal", [&] { app->Until("cell 0,0"); }},
      {"own turn", firstTurn},
      {"computer's turn", [&] { firstTurn(), player->PlayBest(true), app->Wait(2.5); }},
      {"line", [&] { firstTurn(), playUntil("mask"); }},
      {"combo", [&] { firstTurn(), playUntil("COMBO X2"); }},
      {"result", [&] { player->PlayToEnd(true); }},
  };
  for (const auto& [phase, reach] : phases) {
    SCOPED_TRACE(phase);
    OpenClassic();
    reach();
    LeaveByBackKey();
    // Time for anything that the game left running to show itself in the lobby.
    app->Wait(7);
    EXPECT_THAT(Use<Scenes>().LoadedNames(), ElementsAre(scenes::kPersistent, scenes::kLobby));
    EXPECT_EQ(app->TextOf("chips"), "3000");
  }
}

TEST_F(ClassicJourney, TheBackKeyDoesNothingWhileTheGameIsOpening) {
  LaunchToMenu();
  app->TapWhenReady("classic");
  app->Back();
  app->Until("loading screen");
  while (app->Shows("loading screen")) app->Back();
  app->Wait(3);
  EXPECT_THAT(Use<Scenes>().LoadedNames(), ElementsAre(scenes::kPersistent, scenes::kClassic));
}

// On the rules the back key does what their own button does; on the question that it asked, it takes the
// question back.
TEST_F(ClassicJourney, TheBackKeyClosesTheRulesAndTakesBackItsOwnQuestion) {
  LaunchToMenu();
  OpenClassic();
  app->Until("ok");
  app->Back();
  app->UntilGone("rules panel", 1);
  EXPECT_FALSE(app->Shows("yes"));
  ASSERT_TRUE(player->AwaitTurn());

  // Even before its buttons have come up.
  app->TapWhenReady("rules");
  app->Wait(0.1);
  app->Back();
  app->UntilGone("rules panel", 1);
  app->Wait(1);
  EXPECT_FALSE(app->Shows("yes") || app->Shows("close") || app->Shows("ok"));

  // Twice, since a question taken back must be ready to be asked again.
  for (int question = 0; question < 2; ++question) {
    app->Back();
    app->Until("yes", 1);
    app->Back();
    app->UntilGone("yes", 1);
  }
  EXPECT_THAT(Use<Scenes>().LoadedNames(), ElementsAre(scenes::kPersistent, scenes::kClassic));
  const std::size_t cards = player->Board().size();
  player->PlayBest();
  ASSERT_TRUE(player->AwaitTurn());
  // One card from the player and one from the computer: the game goes on as usual after the
  // questions.
  EXPECT_EQ(player->Board().size(), cards + 2);
  LeaveByBackKey();
}

// Asked before the first-run rules come up, the question stays over them: the key takes the question back
// first, then does what the rules' button does, and the game begins with nothing over it.
TEST_F(ClassicJourney, AQuestionAskedBeforeTheFirstRulesIsTakenBackBeforeThem) {
  LaunchToMenu();
  OpenClassic();
  app->Back();
  app->Until("yes", 1);
  app->Until("ok");
  app->Wait(0.5);
  app->Back();
  app->UntilGone("yes", 1);
  app->Wait(0.5);
  EXPECT_TRUE(app->Shows("ok"));
  app->Back();
  app->UntilGone("rules panel", 1);
  ASSERT_TRUE(player->AwaitTurn());
  EXPECT_FALSE(app->Shows("yes"));
  EXPECT_THAT(Use<Scenes>().LoadedNames(), ElementsAre(scenes::kPersistent, scenes::kClassic));
}

TEST_F(ClassicJourney, TheTableFitsBesideABanner) {
  LaunchToTable();
  for (const Insets banner : {Insets{.bottom = 140}, Insets{.top = 140}}) {
    Use<Screen>().SetSafeInsets(banner);
    const Rect table = app->Find("table")->CanvasBounds();
    // For the banner at the top, bottom is 0 and this only keeps the table on the canvas; the
    // check against the back button covers that case.
    EXPECT_GE(table.min.y, Use<Screen>().CanvasRect().min.y + banner.bottom);
    EXPECT_FALSE(table.Overlaps(app->Find("back")->CanvasBounds()));
  }
}

}  // namespace
}  // namespace kelvor::test
