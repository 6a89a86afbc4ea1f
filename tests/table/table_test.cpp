#include "support/bench/bench.h"
#include "table/seat/seat.h"
#include "table/ui/mask.h"

namespace kelvor::table {
namespace {

using Table = test::Bench;

TEST_F(Table, AMaskShownDuringItsFadeOutStaysShown) {
  Node& object = Open([](Node& root) { root.AddChild("mask").Add<Image>().node().Add<Mask>(); }).ChildAt(0);
  EXPECT_FALSE(object.IsActive());
  Mask::instance()->Show(true);
  Mask::instance()->Hide(false);
  app.Wait(0.2);
  Mask::instance()->Show(false);
  app.Wait(1);
  EXPECT_TRUE(object.IsActive());
  EXPECT_FLOAT_EQ(object.Require<Image>().color.a, 0.8f);
}

TEST_F(Table, PausingARingThatDoesNotRunLeavesTheNextTurnAlone) {
  Ref<Seat> seat;
  Open([&](Node& root) {
    seat = root.Add<Seat>();
    seat->m_LoadingPic = root.Add<Image>();
  });
  int expired = 0;
  seat->PauseTurnRing();
  seat->StartTurnRing([&] { ++expired; });
  seat->StopTurnRing();
  seat->PauseTurnRing();
  seat->StartTurnRing([&] { ++expired; });
  app.Wait(29.5);
  EXPECT_EQ(expired, 0);
  app.Wait(1);
  EXPECT_EQ(expired, 1);
}

TEST(ShortName, KeepsTheLeadingWord) {
  const std::pair<const char*, const char*> cases[] = {{"Mary-Jo Smith", "Mary-Jo"},
                                                       {"Guest_1234", "Guest_1234"},
                                                       {"Mr.Whateverfine", "Mr"},
                                                       {" Ann", ""},
                                                       {"Zoë Ray", "Zoë"},
                                                       {"अनिका शर्मा", "अनिका"},
                                                       {"A\xff", "A"},
                                                       {"", ""}};
  for (const auto& [name, shown] : cases) EXPECT_EQ(ShortName(name), shown);
}

}  // namespace
}  // namespace kelvor::table
