/*
 * Plays single turns of the classic game by touch and checks where the card ends up and that the
 * turn passes once. SetUp reopens the game until the player has the first move, then keeps the
 * text of slot 1. ExpectPlayedOn checks the card and its points, and leaves the passing of the
 * turn to ExpectOneReply.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "journeys/classic/classic_journey.h"
#include "platform/ui/image.h"

namespace kelvor::test {
namespace {

class ClassicTurn : public ClassicJourney {
 protected:
  // At the start of a first turn that is the player's.
  void SetUp() override {
    LaunchToTable();
    // Four cards are dealt; a fifth at the player's turn means that the computer went first, so
    // the game is left and opened again.
    while (player->AwaitTurn() && player->Board().size() > 4) {
      LeaveByBackKey();
      OpenClassic();
    }
    held = player->Hand()[1];
  }

  void HoldOver(std::string_view target) {
    app->PressAt(app->CentreOf("hand 1"));
    app->MoveTo(app->CentreOf(target));
  }

  bool Glows(std::string_view cell) { return app->Find(cell)->Find("glow")->Require<Image>().fillAmount > 0; }

  // The computer moves once, and then the player has a whole new turn. A turn that ended twice would not
  // leave the table as quiet as that.
  void ExpectOneReply(std::size_t cardsBefore) {
    EXPECT_FALSE(player->IsMyTurn());
    ASSERT_TRUE(app->WaitFor([&] { return player->IsMyTurn(); }));
    app->Wait(29);
    EXPECT_TRUE(player->IsMyTurn());
    // The count passed in includes the player's own card: 5 after a move, 4 after a turn that ran
    // out.
    EXPECT_EQ(player->Board().size(), cardsBefore + 1);
    EXPECT_EQ(std::ranges::count(player->Hand(), ""), 0);
  }

  void ExpectPlayedOn(Place place) {
    app->Wait(0.6);
    // Read before the reply, so that the computer's card cannot change what the place is worth.
    SeenBoard board = player->Board();
    ASSERT_EQ(board[place], held);
    ExpectOneReply(5);
    EXPECT_EQ(player->ShownNumber("score"), PointsAt(board, place));
  }

  std::string held;
};

TEST_F(ClassicTurn, ADropLandsOnTheGlowingCellHoweverFarFromTheOtherCards) {
  HoldOver("cell 6,0");
  EXPECT_TRUE(Glows("cell 6,0"));
  app->Release();
  EXPECT_FALSE(Glows("cell 6,0"));
  ExpectPlayedOn({6, 0});
}

TEST_F(ClassicTurn, ACardHeldOverTheBoardAtTheTimeOutGoesNextToTheOtherCards) {
  HoldOver("cell 6,0");
  ASSERT_TRUE(app->WaitFor([&] { return log.Count("BINGO!") > 0; }, 30));
  EXPECT_FALSE(Glows("cell 6,0"));
  // The card is already played by now, so letting go here must not take it to 0,0.
  app->MoveTo(app->CentreOf("cell 0,0"));
  app->Release();
  ExpectPlayedOn({4, 1});
}

TEST_F(ClassicTurn, ACardHeldElsewhereAtTheTimeOutGoesBack) {
  HoldOver("title");
  app->Wait(30);
  app->Release();
  EXPECT_EQ(player->Hand()[1], held);
  ExpectOneReply(4);
}

TEST_F(ClassicTurn, ADropOnATakenCellGoesToTheNearestCellNextToTheCards) {
  app->Drag("hand 1", "cell 3,2");
  EXPECT_EQ(log.Count("#M3: Someting is wrong!"), 1);
  ExpectPlayedOn({4, 2});
}

TEST_F(ClassicTurn, ADropOffTheBoardComesBackAndTheTurnGoesOn) {
  app->Drag("hand 1", "title");
  app->Wait(0.3);
  EXPECT_EQ(log.Count("#M3: Someting is wrong!"), 1);
  EXPECT_EQ(player->Hand()[1], held);
  app->Drag("hand 1", "cell 1,2");
  ExpectPlayedOn({1, 2});
}

TEST_F(ClassicTurn, AFlickTakesTheCardAllTheWay) {
  player->Flick("hand 1", "cell 1,2");
  ExpectPlayedOn({1, 2});
}

TEST_F(ClassicTurn, CardsSlidingBackAcrossTheBoardAreNotPlayedAndEachFindASlot) {
  const auto hand = player->Hand();
  // Flicked one after another, the cards may come back to other slots than their own, so the hand
  // is compared without its order.
  for (const char* slot : {"hand 2", "hand 0", "hand 3"}) player->Flick(slot, "opponent score");
  app->Wait(0.3);
  EXPECT_THAT(player->Hand(), testing::UnorderedElementsAreArray(hand));
  EXPECT_EQ(player->Board().size(), 4u);
}

TEST_F(ClassicTurn, NeitherTheRulesNorTheExitQuestionStopsTheGame) {
  app->Tap("rules");
  app->Wait(0.2);
  EXPECT_FALSE(app->Shows("ok") || app->Shows("close"));
  app->TapWhenReady("close");
  app->TapWhenReady("back");
  app->Until("Are you sure you want to exit?");
  // Time runs on under the question: the turn runs out, and the board goes from 4 cards to 5 by
  // the computer's move alone.
  app->Wait(30);
  app->TapWhenReady("no");
  ExpectOneReply(4);
}

}  // namespace
}  // namespace kelvor::test
