#include <gmock/gmock.h>

#include <set>

#include "match3/km3_utility.h"
#include "match3/pieces/km3_deck.h"
#include "support/bench/bench.h"

namespace kelvor::KelvorMatch3 {
namespace {

using Pieces = test::Bench;

TEST_F(Pieces, BothDecksHoldEveryCardOnceAndThenRunOut) {
  for (const bool tutorial : {true, false}) {
    auto& deck = Open([](Node&) {}).Add<KM3Deck>();
    deck.firsttime = tutorial;
    deck.Init();
    deck.ShuffleCards();
    std::vector<std::string> drawn;
    while (deck.CardCount() > 0) drawn.push_back(MORLAK_KIT::CardName(deck.GetARandomCard()));
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 52u);
    EXPECT_EQ(drawn.front() == "card AH" && drawn[8] == "card 10S" && drawn.back() == "card 7S", tutorial);
    EXPECT_THROW(deck.GetARandomCard(), std::out_of_range);
  }
}

TEST(Utility, TimeTextsNeedEachEarlierPart) {
  EXPECT_EQ(KM3Utility::GetTimeString(43519, 10, true, true, true), "12 HRS 05 MNS 09 SCNDS");
  EXPECT_EQ(KM3Utility::GetTimeString(3909, 0, true, false, true), "01 HRS ");
  EXPECT_EQ(KM3Utility::GetTimeString(3909, 0, false, true, true), "");
  EXPECT_EQ(KM3Utility::NumberWrapper(-7), "-7");
}

}  // namespace
}  // namespace kelvor::KelvorMatch3
