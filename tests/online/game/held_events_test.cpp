/*
 * Steps the queue of held events by hand, frame by frame, and checks the order and the spacing in
 * which they are applied.
 */
#include <gmock/gmock.h>

#include "online/game/held_events.h"
#include "platform/engine/host/engine.h"

namespace kelvor::KelvorMatch3MP {
namespace {

TEST(HeldEvents, ComeOutInTheirOrderOneAtATimeMoreThanATenthOfASecondApart) {
  constexpr float kFrame = 1.0f / 60;
  Engine engine;
  HeldEvents held;
  bool ready = false;
  double now = 0;
  std::vector<std::pair<int, double>> applied;
  for (int event = 0; event < 3; ++event) {
    // An event is a condition and an action. The number is captured by value, since the loop's
    // variable is gone when the action runs.
    ASSERT_TRUE(held.Offer({[&] { return ready; }, [&, event] { applied.emplace_back(event, now); }}));
  }
  const auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) {
      // The clock moves before the step, so an action notes the time of its own frame.
      now += kFrame;
      held.Step(kFrame);
    }
  };
  frames(30);
  EXPECT_TRUE(applied.empty());

  ready = true;
  frames(60);
  ASSERT_EQ(applied.size(), 3u);
  for (std::size_t i = 0; i < applied.size(); ++i) EXPECT_EQ(applied[i].first, static_cast<int>(i));
  for (std::size_t i = 1; i < applied.size(); ++i) {
    const double gap = applied[i].second - applied[i - 1].second;
    EXPECT_GT(gap, 0.1) << i;
    // The upper bound is about 0.142 seconds, so an event may come two frames after the tenth is
    // over, but not three.
    EXPECT_LT(gap, 0.1 + 2.5 * kFrame) << i;
  }
}

}  // namespace
}  // namespace kelvor::KelvorMatch3MP
