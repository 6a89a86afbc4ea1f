/*
 * Steps tweens through the frames of a test app and checks where a node ends up and which
 * callbacks ran. The tests share a pattern: make a tween on the fixture's node, let game time pass
 * with Wait or Step, then read the node and the completion counter, so the order of these calls
 * decides the expected numbers. The last tests need no app: they sample the easing function by
 * itself, first for jumps between neighbouring points, then against closed formulas.
 */
#include "platform/tween/tween.h"

#include <cmath>
#include <numbers>

#include "platform/engine/time/clock.h"
#include "support/bench/bench.h"

namespace kelvor::test {
namespace {

class Tweens : public Bench {
 protected:
  // Linear, so that a position tells the time played: halfway from 0 to 100 reads 50.
  Tween MoveX(float to, float seconds) {
    return tween::MoveLocalX(&lifetime, node, to, seconds).SetEase(Ease::Linear);
  }
  float X() const { return node->LocalPosition().x; }

  Ref<Node> node = Open([](Node&) {}).AddChild("node");
  int completions = 0;
  const Action count = [this] { ++completions; };
};

TEST_F(Tweens, StartFromTheFirstStepEaseOutAndLandExactly) {
  const Tween tween = tween::MoveLocalX(&lifetime, node, 0.3f, 1).SetDelay(0.5f).OnComplete(count);
  app.Wait(0.25);
  // Moved during the delay: the tween must take its start from here, not from where the node was
  // when the tween was made. After one second it is halfway through its move, where the default
  // ease has covered 0.75 of the way: 100.3 - 75 = 25.3.
  node->At(100.3f, 0);
  app.Wait(0.75);
  EXPECT_NEAR(X(), 25.3f, 0.01f);
  app.Wait(0.5);
  // Compared exactly: the end must be the target itself, not a sum that rounds close to it.
  EXPECT_EQ(X(), 0.3f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());

  // A delay is over in the frame whose times add up to it, even where their sum falls a hair short.
  const struct {
    float timeScale, delay;
    // With frames of 1/60 second, 0.1 takes 6; at time scale 1.5 a frame counts 0.025, so 0.3
    // takes 12.
    int frames;
  } delays[] = {{1, 0.1f, 6}, {1.5f, 0.3f, 12}};
  for (const auto& [timeScale, delay, frames] : delays) {
    Use<Clock>().SetTimeScale(timeScale);
    int steps = 0;
    const Tween delayed = tween::Interval(&lifetime, 1).SetDelay(delay).OnUpdate([&steps] { ++steps; });
    for (int frame = 1; frame <= frames; ++frame) {
      app.Step();
      EXPECT_EQ(steps, frame == frames ? 1 : 0) << timeScale << " in frame " << frame;
    }
    // The callback refers to steps, which ends with this pass of the loop, so the tween must not
    // outlive it.
    delayed.Kill();
  }
}

// Made where the tweens of the frame have already moved, as an object's end is.
struct MovesWhenDestroyed : Component {
  // Must be set before the node is destroyed, as calling an empty function throws.
  std::function<void()> onDestroy;
  void OnDestroy() override { onDestroy(); }
};

TEST_F(Tweens, OneOfLengthZeroEndsBeforeTheDrawingButNeverInsideTheCallThatMadeIt) {
  std::string calls;
  // The second move is made inside the first one's completion, yet both must end in the same step;
  // only the second one counts.
  MoveX(1, 0).OnComplete([this] { MoveX(2, 0).OnComplete(count); });
  Sequence(&lifetime).AppendCallback([&] { calls += 'a'; }).AppendCallback([&] { calls += 'b'; });
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(calls, "");
  app.Step();
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(calls, "ab");

  Node& doomed = node->AddChild("doomed");
  doomed.Add<MovesWhenDestroyed>().onDestroy = [this] { MoveX(3, 0).OnComplete(count); };
  doomed.Destroy();
  app.Step();
  EXPECT_EQ(X(), 3);
  EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, Loops) {
  const struct {
    int loops;
    LoopType type;
    // Positions a quarter into the second loop, at 1.25 seconds, and after the last. Yoyo is then
    // on its way back from 100, at 75; Incremental goes on from 100 to 200, at 125. Zero loops
    // play once.
    float second, end;
  } cases[] = {{2, LoopType::Restart, 25, 100},
               {2, LoopType::Yoyo, 75, 0},
               {2, LoopType::Incremental, 125, 200},
               {0, LoopType::Restart, 100, 100}};
  for (const auto& [loops, type, second, end] : cases) {
    node->At(0, 0);
    MoveX(100, 1).SetLoops(loops, type);
    app.Wait(0.25);
    EXPECT_NEAR(X(), 25, 0.01f) << loops;
    app.Wait(1);
    EXPECT_NEAR(X(), second, 0.01f) << loops;
    app.Wait(1);
    EXPECT_EQ(X(), end);
  }
}

TEST_F(Tweens, PauseKillCompleteAndIds) {
  const Tween paused = MoveX(100, 1).OnComplete(count);
  app.Wait(0.5);
  paused.Pause();
  app.Wait(2);
  EXPECT_NEAR(X(), 50, 0.01f);
  paused.Complete();
  EXPECT_EQ(X(), 100);

  MoveX(0, 1).SetId("glow").OnComplete(count);
  app.Wait(0.25);
  tween::KillById("glow");
  app.Wait(2);
  // A kill leaves the node where it was, a quarter of the way from 100 to 0, and does not complete
  // the tween.
  EXPECT_NEAR(X(), 75, 0.01f);

  // A paused one that nobody holds can never go on, so it lets go of what it holds.
  std::weak_ptr<int> watch;
  {
    const auto held = std::make_shared<int>();
    watch = held;
    MoveX(0, 1).OnComplete([held] {}).Pause();
  }
  // The callback now has the only strong reference, so the pointer expires only if the step drops
  // the tween.
  app.Step();
  EXPECT_TRUE(watch.expired());

  const Tween orphan = MoveX(0, 1).OnComplete(count);
  node->DestroyImmediate();
  app.Wait(2);
  EXPECT_FALSE(orphan.IsActive());
  // Only the explicit Complete counted; neither the killed tween nor the one that lost its node
  // did.
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ASequenceChainsPlaysBackwardsAndRestarts) {
  bool rewound = false;
  // The move and the scaling start together, the callback comes at 1 second, the pause lasts until
  // 2 and the second move until 3. At 2.5 the node is halfway from 100 to 300. Without
  // SetAutoKill(false) the finished sequence could not be played again below.
  const Tween sequence = Sequence(&lifetime)
                             .Append(MoveX(100, 1))
                             .Join(tween::Scale(&lifetime, node, 2, 0.5f))
                             .AppendCallback(count)
                             .AppendInterval(1)
                             .Append(MoveX(300, 1))
                             .SetAutoKill(false)
                             .OnRewind([&] { rewound = true; });
  app.Wait(2.5);
  EXPECT_NEAR(X(), 200, 0.01f);
  EXPECT_EQ(node->Scale().x, 2);
  app.Wait(1);
  EXPECT_TRUE(sequence.IsComplete());

  sequence.PlayBackwards();
  EXPECT_FALSE(sequence.IsComplete());
  // Back from 3 seconds to 0.5, halfway through the first move.
  app.Wait(2.5);
  EXPECT_NEAR(X(), 50, 0.01f);
  app.Wait(1);
  EXPECT_TRUE(rewound);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(node->Scale().x, 1);

  sequence.Restart();
  app.Step();
  sequence.Complete();
  EXPECT_EQ(X(), 300);
  // The callback ran on the first pass forward; neither playing backwards nor jumping to the end
  // calls it again.
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, AnEndlessSequenceCallsBackInEveryLoop) {
  Sequence(&lifetime).Append(MoveX(100, 0.5f)).AppendCallback(count).SetLoops(kForever);
  app.Wait(1.75);
  // Loops end at 0.5, 1 and 1.5 seconds; at 1.75 the fourth is half done.
  EXPECT_EQ(completions, 3);
  EXPECT_NEAR(X(), 50, 0.01f);
}

TEST_F(Tweens, RotationsTakeTheShortWayUnlessToldAndAPunchReturns) {
  node->SetRotation(350);
  tween::Rotate(&lifetime, node, 10, 1).SetEase(Ease::Linear);
  app.Wait(0.5);
  // The short way from 350 to 10 is 20 degrees, with 0 in its middle; the long way would pass 180.
  EXPECT_NEAR(node->Rotation(), 0, 0.01f);
  app.Wait(0.5);
  tween::Rotate(&lifetime, node, 730, 1, tween::Turn::Beyond360).SetEase(Ease::Linear);
  app.Wait(0.5);
  // Beyond360 keeps the full turns: from 10 to 730, the middle is 370.
  EXPECT_NEAR(node->Rotation(), 370, 0.01f);
  app.Wait(0.5);
  tween::PunchRotation(&lifetime, node, 20, 0.5f);
  app.Wait(0.05);
  EXPECT_NEAR(node->Rotation(), 750, 0.1f);
  app.Wait(0.5);
  EXPECT_EQ(node->Rotation(), 730);
}

TEST(Eases, AreContinuousFromZeroToOne) {
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    for (int i = 0; i < 1000; ++i) {
      // A thousandth of the time may change the value by 0.025 at most, so pieces of a curve that
      // do not meet show up as a jump.
      ASSERT_NEAR(Eased(Ease(ease), i / 1000.f), Eased(Ease(ease), (i + 1) / 1000.f), 0.025f)
          << ease << " at " << i;
    }
  }
  // OutBack overshoots before it settles: about 1.08 here.
  EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

// Each curve in its own closed form. The in-out forms of back and elastic put two halves of the ease-in
// curve together, as the other in-out forms do.
double BackIn(double t) { return 2.70158 * t * t * t - 1.70158 * t * t; }
double ElasticIn(double t) {
  return -std::pow(2, 10 * t - 10) * std::sin((10 * t - 10.75) * 2 * std::numbers::pi / 3);
}
// Four parabolas that meet at 1, where the bounces touch; their low points are 0.75, 0.9375 and
// 0.984375.
double BounceOut(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
  if (t < 2.5 / d) return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
  return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}

TEST(Eases, FollowTheirFormulas) {
  using std::pow;
  using std::numbers::pi;
  const struct {
    Ease ease;
    double (*formula)(double);
  } eases[] = {
      {Ease::Linear, [](double t) { return t; }},
      {Ease::InSine, [](double t) { return 1 - std::cos(t * pi / 2); }},
      {Ease::OutSine, [](double t) { return std::sin(t * pi / 2); }},
      {Ease::InOutSine, [](double t) { return (1 - std::cos(pi * t)) / 2; }},
      {Ease::InQuad, [](double t) { return t * t; }},
      {Ease::OutQuad, [](double t) { return t * (2 - t); }},
      {Ease::InOutQuad, [](double t) { return t < 0.5 ? 2 * t * t : 1 - pow(2 - 2 * t, 2) / 2; }},
      {Ease::InCubic, [](double t) { return t * t * t; }},
      {Ease::OutCubic, [](double t) { return 1 - pow(1 - t, 3); }},
      {Ease::InOutCubic, [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - pow(2 - 2 * t, 3) / 2; }},
      {Ease::InExpo, [](double t) { return pow(2, 10 * t - 10); }},
      {Ease::OutExpo, [](double t) { return 1 - pow(2, -10 * t); }},
      {Ease::InOutExpo,
       [](double t) { return t < 0.5 ? pow(2, 20 * t - 10) / 2 : (2 - pow(2, 10 - 20 * t)) / 2; }},
      {Ease::InBack, BackIn},
      {Ease::OutBack, [](double t) { return 1 + 2.70158 * pow(t - 1, 3) + 1.70158 * pow(t - 1, 2); }},
      {Ease::InOutBack, [](double t) { return t < 0.5 ? BackIn(2 * t) / 2 : 1 - BackIn(2 - 2 * t) / 2; }},
      {Ease::InElastic, ElasticIn},
      {Ease::OutElastic,
       [](double t) { return pow(2, -10 * t) * std::sin((10 * t - 0.75) * 2 * pi / 3) + 1; }},
      {Ease::InOutElastic,
       [](double t) { return t < 0.5 ? ElasticIn(2 * t) / 2 : 1 - ElasticIn(2 - 2 * t) / 2; }},
      {Ease::InBounce, [](double t) { return 1 - BounceOut(1 - t); }},
      {Ease::OutBounce, BounceOut},
      {Ease::InOutBounce,
       [](double t) { return t < 0.5 ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2; }},
  };
  // An ease without a row would otherwise go unchecked unnoticed.
  ASSERT_EQ(std::size(eases), static_cast<std::size_t>(Ease::InOutBounce) + 1);
  for (const auto& [ease, formula] : eases) {
    // The ends are left out, since some formulas only come near them: InExpo gives 2^-10 at 0, not
    // 0. At 0.5 the in-out forms take their second half.
    for (const float t : {0.1f, 0.3f, 0.5f, 0.65f, 0.9f}) {
      EXPECT_NEAR(Eased(ease, t), formula(t), 1e-5) << static_cast<int>(ease) << " at " << t;
    }
  }
}

}  // namespace
}  // namespace kelvor::test
