/*
 * Runs the slide menu, the gradient, the ripple and the scene transition on the real engine, and
 * checks node positions, rendered pixels or activity at chosen times. The waits end shortly before
 * or after a computed moment, so changed durations need changed waits.
 */
#include "platform/storage/files.h"
#include "platform/ui/image.h"
#include "platform/ui/stage.h"
#include "shell/motion/bg_gradient_controller.h"
#include "shell/motion/shake_controller.h"
#include "shell/motion/slide_menu.h"
#include "shell/scenes/scene_transition.h"
#include "support/bench/bench.h"

namespace kelvor {
namespace {

class Motion : public test::Bench {
 protected:
  // Goes through the saved screenshot, so that the test compares what was really drawn.
  Sprite Look() {
    app.Shot(data / "shot.png");
    return Use<PictureCodec>().Decode(ReadFile(data / "shot.png").value());
  }
};

TEST_F(Motion, AMenuSlidesItsEnabledChannelsAndReturnsToItsStart) {
  Ref<SlideMenu> menu;
  Open([&](Node& root) {
    // The parent stands away from the origin, so a target taken as a world position would miss the
    // local (-400, 0).
    menu = root.AddChild("parent").At(300, 0).AddChild("menu").At(100, 50).Add<SlideMenu>();
    menu->m_PositionAnimationProp = {
        .m_Target = {-400, 0}, .m_ShowDelay = 0.5f, .m_ShowDuration = 0.2f, .m_HideDuration = 1};
    menu->m_RotationAnimationProp = {.m_Enabled = false, .m_Target = 90};
    menu->m_ScaleAnimationProp = {.m_Target = {2, 2}, .m_ShowDuration = 0.2f};
  });
  Node& node = menu->node();
  menu->Show(false);
  // At 0.4 s the scale has finished its 0.2 s while the position still waits out its 0.5 s delay.
  // At 0.8 s the position is done too, as 0.5 + 0.2 = 0.7.
  app.Wait(0.4);
  EXPECT_EQ(node.Scale(), Vec2(2, 2));
  EXPECT_EQ(node.LocalPosition(), Vec2(100, 50));
  app.Wait(0.4);
  EXPECT_EQ(node.LocalPosition(), Vec2(-400, 0));
  EXPECT_EQ(node.Rotation(), 0);

  menu->Hide(false);
  // The hide takes 1 s, so this show interrupts it and puts the menu back at its start at once, to
  // wait for the delay again.
  app.Wait(0.2);
  menu->Show(false);
  EXPECT_EQ(node.LocalPosition(), Vec2(100, 50));
  menu->Show(true);
  EXPECT_EQ(node.LocalPosition(), Vec2(-400, 0));
  // Hiding restores the start rotation even though that channel is disabled.
  node.SetRotation(30);
  menu->Hide(true);
  EXPECT_EQ(node.Rotation(), 0);
}

TEST_F(Motion, TheGradientAndTheRippleReachThePicture) {
  Open([](Node& root) {
    root.Add<Image>();
    auto& gradient = root.Add<BGGradientController>();
    gradient.topColor = {1, 0, 0};
    gradient.bottomColor = {0, 0, 1};
    root.Add<ShakeController>();
  });
  const Sprite still = Look();
  EXPECT_GT(still->rgba.front(), 250);
  // A pixel has four bytes, so the second from the end is the blue of the last pixel, as the front
  // is the red of the first.
  EXPECT_GT(still->rgba[still->rgba.size() - 2], 250);

  ShakeController::instance()->SetRippleEffect({0, 200}, 1);
  int shaken = 0;
  for (int frame = 0; frame < 30; ++frame) {
    app.Step();
    // Counts the frames with a ripple: 20 of the 30, so it also has to end by itself.
    shaken += Use<Stage>().ripple.amplitude != 0;
    if (frame == 1) {
      EXPECT_FALSE(Look()->rgba == still->rgba);
    }
  }
  EXPECT_EQ(shaken, 20);
}

TEST_F(Motion, ASceneTransitionCoversTheScreenUntilItsFadeOutEnds) {
  using DurvKit::SceneManagementSystem::SceneTransition;
  Ref<SceneTransition> transition;
  Open([&](Node& root) {
    transition = root.Add<SceneTransition>();
    transition->m_TransitionOutDuration = 1;
    Node& cover = root.AddChild("cover");
    transition->m_SceneTransitionCanvas = cover.Add<Canvas>();
    transition->m_SceneTransitionImage = cover.Add<Image>();
  });
  const Image& cover = *transition->m_SceneTransitionImage;
  EXPECT_FALSE(cover.node().IsActive());
  // TransitIn and TransitOut return how long they take. The small margins look just after the
  // cover is opaque, just before the fade out ends and just after it.
  app.Wait(transition->TransitIn() + 0.05);
  EXPECT_EQ(cover.color.a, 1);
  app.Wait(transition->TransitOut() - 0.1);
  EXPECT_TRUE(cover.node().IsActive());
  app.Wait(0.2);
  EXPECT_FALSE(cover.node().IsActive());
}

}  // namespace
}  // namespace kelvor
