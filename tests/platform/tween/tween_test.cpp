#include "platform/tween/tween.h"

#include "support/bench/bench.h"

namespace kelvor::test {
namespace {

class Tweens : public Bench {
 protected:
  Tween MoveX(float to, float seconds) {
    return tween::MoveLocalX(&lifetime, node, to, seconds).SetEase(Ease::Linear);
  }
  float X() const { return node->LocalPosition().x; }

  Ref<Node> node = Open([](Node&) {}).AddChild("node");
  int completions = 0;
  const Action count = [this] { ++completions; };
};

TEST_F(Tweens, StartFromTheFirstStepEaseOutAndLandExactly) {
  tween::MoveLocalX(&lifetime, node, 0.3f, 1).SetDelay(0.5f).OnComplete(count);
  app.Wait(0.25);
  node->At(100.3f, 0);
  app.Wait(0.75);
  EXPECT_NEAR(X(), 25.3f, 0.01f);
  app.Wait(0.5);
  EXPECT_EQ(X(), 0.3f);
  EXPECT_EQ(completions, 1);
}

// Made where the tweens of the frame have already moved, as an object's end is.
struct MovesWhenDestroyed : Component {
  std::function<void()> onDestroy;
  void OnDestroy() override { onDestroy(); }
};

TEST_F(Tweens, OneOfLengthZeroEndsBeforeTheDrawingButNeverInsideTheCallThatMadeIt) {
  MoveX(1, 0).OnComplete([this] { MoveX(2, 0).OnComplete(count); });
  Sequence(&lifetime).AppendCallback(count);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(completions, 0);
  app.Step();
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(completions, 2);

  Node& doomed = node->AddChild("doomed");
  doomed.Add<MovesWhenDestroyed>().onDestroy = [this] { MoveX(3, 0).OnComplete(count); };
  doomed.Destroy();
  app.Step();
  EXPECT_EQ(X(), 3);
  EXPECT_EQ(completions, 3);
}

TEST_F(Tweens, Loops) {
  const struct {
    LoopType type;
    float during, end;
  } cases[] = {{LoopType::Restart, 25, 100}, {LoopType::Yoyo, 75, 0}, {LoopType::Incremental, 125, 200}};
  for (const auto& [type, during, end] : cases) {
    node->At(0, 0);
    MoveX(100, 1).SetLoops(2, type);
    app.Wait(1.25);
    EXPECT_NEAR(X(), during, 0.01f);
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
  EXPECT_NEAR(X(), 75, 0.01f);

  const Tween orphan = MoveX(0, 1).OnComplete(count);
  node->DestroyImmediate();
  app.Wait(2);
  EXPECT_FALSE(orphan.IsActive());
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ASequenceChainsPlaysBackwardsAndRestarts) {
  bool rewound = false;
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
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, AnEndlessSequenceCallsBackInEveryLoop) {
  Sequence(&lifetime).Append(MoveX(100, 0.5f)).AppendCallback(count).SetLoops(kForever);
  app.Wait(1.75);
  EXPECT_EQ(completions, 3);
  EXPECT_NEAR(X(), 50, 0.01f);
}

TEST_F(Tweens, RotationsTakeTheShortWayUnlessToldAndAPunchReturns) {
  node->SetRotation(350);
  tween::Rotate(&lifetime, node, 10, 1).SetEase(Ease::Linear);
  app.Wait(0.5);
  EXPECT_NEAR(node->Rotation(), 0, 0.01f);
  app.Wait(0.5);
  tween::Rotate(&lifetime, node, 730, 1, tween::Turn::Beyond360).SetEase(Ease::Linear);
  app.Wait(0.5);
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
      ASSERT_NEAR(Eased(Ease(ease), i / 1000.f), Eased(Ease(ease), (i + 1) / 1000.f), 0.025f)
          << ease << " at " << i;
    }
  }
  EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

}  // namespace
}  // namespace kelvor::test
