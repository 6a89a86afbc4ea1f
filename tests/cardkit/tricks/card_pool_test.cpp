/*
 * Follows a hand of cards through its pool: queued, revealed, laid out as a row or a fan, chosen
 * by the player, played to the target and taken away. The fixture sets up a pool with a pivot and
 * a target and deals hearts, so index i is the card of value 2 + i. Moves are animated, so a test
 * lets them finish before it compares positions.
 */
#include "cardkit/tricks/pool/card_pool.h"

#include <gmock/gmock.h>

#include "app/scenes/cards/card_templates.h"
#include "support/bench/bench.h"

namespace kelvor::test {
namespace {

using namespace MORLAK_KIT;
using testing::ElementsAre;
using testing::IsEmpty;

// Off the origin, so a pose measured from the wrong point does not pass.
constexpr Vec2 kPivot{20, -500};
constexpr Vec2 kTarget{0, -100};

class Pool : public Bench {
 protected:
  Pool() {
    Open([&](Node& root) {
      scenes::AddCardBuilder(root);
      pool = root.AddChild("pool").Add<CardPool>();
      pool->pivot = root.AddChild("pivot").SetAnchoredPosition(kPivot);
      pool->target = root.AddChild("target").SetAnchoredPosition(kTarget);
    });
  }

  // Hearts, from the 2 upwards.
  void Queue(int count) {
    for (int i = 0; i < count; ++i) cards.push_back(std::make_shared<PlainCard>(CardType::HEART, 2 + i));
    // Hands over the whole list, not just the new cards, so a test calls this once.
    pool->AddCardsInPool(cards);
  }
  void Deal(int count) {
    Queue(count);
    pool->RevealAllCardsFromQueue();
    // The callback runs once for each card that arrives: four cards make four arrivals.
    pool->UpdateRevealedCardPosition(false, [this] { ++arrivals; });
    app.Wait(0.6);
  }
  Node& View(int card) { return pool->ViewOf(cards[card])->node(); }
  void ExpectPose(int card, Vec2 fromPivot, float tilt) {
    EXPECT_LT(Distance(View(card).LocalPosition(), kPivot + fromPivot), 0.1f) << "card " << card;
    // Brings the angle into -180 to 180, so a rotation of 350 is read as -10.
    EXPECT_NEAR(std::remainder(View(card).Rotation(), 360), tilt, 0.01) << "card " << card;
  }
  void AskPlayer() {
    pool->GetPlayedCardsFromPlayerInput(
        [this](const CardList& choice) { chosen.push_back(choice.at(0)->Value()); }, true);
  }
  void Lift(int card, float height) {
    app.PressAt(View(card).CanvasPosition());
    // Goes high first and then to the given height, so it is the height at release that decides.
    app.MoveTo(kPivot + Vec2{0, 300});
    app.MoveTo(kPivot + Vec2{0, height});
    app.Release();
    app.Wait(0.6);
  }

  Ref<CardPool> pool;
  CardList cards;
  std::vector<int> chosen;
  int arrivals = 0;
};

TEST_F(Pool, ARowIsCentredOnThePivot) {
  Deal(4);
  // Cards lie 100 apart, so four of them stand at -150, -50, 50 and 150.
  for (int i = 0; i < 4; ++i) ExpectPose(i, {-150.f + 100 * i, 0}, 0);
  EXPECT_EQ(arrivals, 4);
}

TEST_F(Pool, AFanSpreadsWithItsSizeAndItsLastCardLiesStraight) {
  pool->poolStyle = PoolStyle::ROUNDED;
  Deal(7);
  // 4.5 degrees to either side, on a radius of 2500.
  ExpectPose(0, {-196.15f, -7.71f}, 10);
  // The middle of seven. For the outer cards, 2500 * sin 4.5° = 196.15 sideways and 2500 * (1 -
  // cos 4.5°) = 7.71 down; their tilt of 10 degrees is a separate value.
  ExpectPose(3, {0, 0}, 0);
  ExpectPose(6, {196.15f, -7.71f}, -10);
  pool->PlayCards({cards.begin() + 1, cards.end()}, {});
  app.Wait(0.6);
  // A single card has no neighbours to spread from and must lie straight on the pivot.
  ExpectPose(0, {0, 0}, 0);
}

TEST_F(Pool, RevealingEmptiesTheWholeQueueAndFlippingSparesTheExceptions) {
  Queue(5);
  // Reveals two of the five and drops the other three.
  pool->RevealCardsFromQueue(2);
  EXPECT_THAT(pool->CardsInQueue, IsEmpty());
  pool->AddCardInPool(std::make_shared<PlainCard>(), true);
  pool->RevealCardsFromQueue(-1);
  // Fatal, because both entries are read below. The size also shows that a count of -1 reveals
  // nothing.
  ASSERT_EQ(pool->RevealedCards.size(), 2);
  pool->FlipAllCards({1});
  pool->FlipCard(0);
  EXPECT_FALSE(pool->RevealedCards[0]->Flipped());
  EXPECT_TRUE(pool->RevealedCards[1]->Flipped());
}

TEST_F(Pool, SyncOrdersTheHandAndReportsAStranger) {
  Deal(3);
  pool->SyncRevealedCards({cards[2], cards[0], cards[1], std::make_shared<PlainCard>(CardType::CLUB, kKing)});
  app.Wait(0.6);
  // The stranger gets no place: in a row of four this card would be at -150.
  ExpectPose(2, {-100, 0}, 0);
  ExpectPose(1, {100, 0}, 0);
  // The order among siblings must follow the hand as well, from left to right.
  EXPECT_THAT((std::vector{View(2).SiblingIndex(), View(0).SiblingIndex(), View(1).SiblingIndex()}),
              ElementsAre(0, 1, 2));
  EXPECT_THAT(log.Lines(LogLevel::Error),
              ElementsAre("Could not find proper CardVisual for ICard CLUB 13 in the list of cardVisuals"));
}

TEST_F(Pool, OneTapOrOneHighEnoughDragChoosesACard) {
  Deal(3);
  pool->ViewOf(cards[2])->SetDisabled(true);
  AskPlayer();
  // Just too low, although the drag passed 300 on its way; 41 is enough further down.
  Lift(0, 39.9f);
  Lift(2, 300);
  app.Tap("card 4H");
  EXPECT_THAT(chosen, IsEmpty());
  ExpectPose(0, {-100, 0}, 0);
  ExpectPose(2, {100, 0}, 0);

  app.Tap("card 3H");
  // The question was answered by the 3, so this tap chooses nothing until the player is asked
  // again.
  app.Tap("card 2H");
  AskPlayer();
  Lift(0, 41);
  app.Tap("card 3H");
  EXPECT_THAT(chosen, ElementsAre(3, 2));
}

TEST_F(Pool, ACardPlayedWhileTheHandStillMovesLandsUprightAndIsTakenAway) {
  pool->node().SetRotation(90);
  Deal(2);
  // Starts another move, so the card is played while it is under way.
  pool->UpdateRevealedCardPosition(false, {});
  pool->PlayCards({cards[0], std::make_shared<PlainCard>()}, {});
  app.Wait(0.6);
  // The pool is turned by 90 degrees, so -90 within it makes the card upright on screen.
  ExpectPose(0, kTarget - kPivot, -90);

  const Ref<Node> played = View(0);
  pool->PopPlayedCard({}, 0.4f, 0.1f);
  app.Wait(0.3);
  EXPECT_NEAR(played->Scale().x, 1.2f, 0.03f);
  bool taken = false;
  pool->TakeAwayPlayedCards(pool->getTargetPosition(), [&] { taken = true; });
  // Taking away lasts about a second: the card is almost there at 0.97 s, and the callback has run
  // by 1.07 s.
  app.Wait(0.97);
  EXPECT_LT(Distance(played->LocalPosition(), kPivot - Vec2{0, 200}), 10);
  EXPECT_FALSE(taken);
  app.Wait(0.1);
  EXPECT_TRUE(taken);
  // The reference turns empty once the view is destroyed; the card still in the hand is the one
  // view left.
  EXPECT_FALSE(played);
  EXPECT_EQ(pool->InstantiatedCards().size(), 1);

  bool popped = false;
  // Nothing is on the table any more, yet the callback must still come.
  pool->PopPlayedCard([&] { popped = true; }, 0.4f, 0.1f);
  EXPECT_TRUE(app.WaitFor([&] { return popped; }, 1));
}

TEST_F(Pool, AResetLeavesNoViewBehindNotEvenOfACardAddedTwice) {
  Deal(3);
  pool->PlayCards({cards[0]}, {});
  // Already in the pool, so it is reported and must not leave a second view that the reset would
  // miss.
  pool->AddCardInPool(cards[1], true);
  EXPECT_EQ(log.Count("Tried to add : HEART 3"), 1);
  pool->ResetPool({});
  app.Wait(0.3);
  EXPECT_EQ(pool->node().ChildCount(), 0);
  EXPECT_THAT(pool->InstantiatedCards(), IsEmpty());
  EXPECT_THAT(pool->RevealedCards, IsEmpty());
}

}  // namespace
}  // namespace kelvor::test
