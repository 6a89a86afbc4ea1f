#include <optional>

#include "platform/engine/host/screen.h"
#include "platform/ui/text.h"
#include "support/bench/bench.h"
#include "table/seat/seat.h"
#include "table/ui/mask.h"
#include "table/ui/table_ui.h"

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

// A notice 100 tall starts with its top at 50, and rises until 6 below the lowest shown neighbour above it,
// a world unit at most.
TEST_F(Table, ANoticeRisesAsFarAsTheShownNeighbourAboveItLeavesRoom) {
  enum class Hidden { No, Itself, ItsParent };
  struct Case {
    const char* what;
    // Of the neighbour's lower edge; it is 50 tall. None where there is no neighbour.
    std::optional<float> bottom;
    Hidden hidden;
    float rise;
  };
  const float full = kCanvasUnitsPerWorldUnit;
  const Case cases[] = {
      {"no neighbour", std::nullopt, Hidden::No, full},
      {"a hidden one", 60, Hidden::Itself, full},
      {"one in a hidden row", 60, Hidden::ItsParent, full},
      {"one far above", 400, Hidden::No, full},
      {"one near above", 150, Hidden::No, 94},
      {"one that leaves no room", 52, Hidden::No, 0},
      {"one that the notice already overlaps", 20, Hidden::No, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Ref<TableUI> ui;
    Open(
        [&](Node& root) {
          ui = root.Add<TableUI>();
          ui->m_TontifyParent = root.AddChild("notices").Sized(0, 0);
          ui->m_SimpleNotifyTemplate = [](Node& notice) {
            notice.SetName("notice").Sized(300, 100).Add<CanvasGroup>();
            notice.AddChild("text").Add<Text>();
          };
          if (!each.bottom) return;
          Node& row = root.AddChild("row").Sized(0, 0).SetActive(each.hidden != Hidden::ItsParent);
          Node& neighbour = row.AddChild("neighbour").Sized(300, 50).At(0, *each.bottom + 25);
          ui->m_NoticeNeighbours = {neighbour.SetActive(each.hidden != Hidden::Itself)};
        },
        each.what);
    ui->NotifyMatch({rules::MatchBonus::PAIR, 10}, NotifyType::SIMPLE, {});
    const Node& notice = ui->m_TontifyParent->ChildAt(0);
    EXPECT_EQ(notice.CanvasBounds().max.y, 50);
    app.Wait(1.7);
    EXPECT_NEAR(notice.CanvasBounds().max.y, 50 + each.rise, 0.01f);
  }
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
