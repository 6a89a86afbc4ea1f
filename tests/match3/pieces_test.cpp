/*
 * Draws the card deck to its end, in its fixed tutorial order and shuffled, and checks the texts
 * that the utility class makes from seconds and numbers.
 */
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "match3/km3_utility.h"
#include "match3/pieces/km3_deck.h"
#include "support/bench/bench.h"

namespace kelvor::KelvorMatch3 {
namespace {

using Pieces = test::Bench;

TEST_F(Pieces, BothDecksHoldEveryCardOnceAndThenRunOut) {
  // The first game's deck, from the top.
  std::istringstream order(
      "AH KH AD KD QH JC KC QD 10S 9S QC 10H 4C 4S 10C 2H JD AS AC 9H 2D QS 9C 3H 10D 2S "
      "2C 8H 3D KS 8C 4H 9D 3S 3C 7H 4D JS 5C 6H 5D 8S 7C 5H 8D 5S 6C JH 6D 7D 6S 7S");
  std::vector<std::string> tutorialOrder;
  for (std::string card; order >> card;) tutorialOrder.push_back("card " + card);
  for (const bool tutorial : {true, false}) {
    auto& deck = Open([](Node&) {}).Add<KM3Deck>();
    // The flag is set ahead of Init and ShuffleCards, so both of them already see which kind of
    // deck is wanted.
    deck.firsttime = tutorial;
    deck.Init();
    deck.ShuffleCards();
    std::vector<std::string> drawn;
    while (deck.CardCount() > 0) drawn.push_back(MORLAK_KIT::CardName(deck.GetARandomCard()));
    // The set drops duplicates, so 52 distinct names mean that no card of the pack was missing
    // from the draw.
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 52u);
    // One comparison serves both passes: the tutorial deck has to equal the list, the shuffled one
    // has to differ from it.
    EXPECT_EQ(drawn == tutorialOrder, tutorial);
    EXPECT_THROW(deck.GetARandomCard(), std::out_of_range);
  }
}

TEST(Utility, TimeTextsNeedEachEarlierPart) {
  // The second argument is taken off the first: 43519 - 10 = 43509 seconds, which is 12 hours, 5
  // minutes and 9 seconds.
  EXPECT_EQ(KM3Utility::GetTimeString(43519, 10, true, true, true), "12 HRS 05 MNS 09 SCNDS");
  // 3909 seconds are 1 hour, 5 minutes and 9 seconds. Without the minutes the seconds are dropped
  // too, although asked for, and the space after the hours stays.
  EXPECT_EQ(KM3Utility::GetTimeString(3909, 0, true, false, true), "01 HRS ");
  EXPECT_EQ(KM3Utility::GetTimeString(3909, 0, false, true, true), "");
  EXPECT_EQ(KM3Utility::NumberWrapper(-7), "-7");
}

}  // namespace
}  // namespace kelvor::KelvorMatch3
