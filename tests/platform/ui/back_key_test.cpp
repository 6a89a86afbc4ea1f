#include "platform/engine/host/input.h"
#include "platform/ui/back_key_route.h"
#include "platform/ui/back_key_shield.h"
#include "platform/ui/visual.h"
#include "support/bench/bench.h"

namespace kelvor::test {
namespace {

// Open until the back key closes it.
class Window : public Component {
 public:
  bool open = true;
  int closings = 0;

 private:
  void OnWake() override {
    Use<BackKeyRoute>().Add(*this, {[this] { return open; }, [this] { open = false, ++closings; }});
  }
};

// The scene's own back.
class SceneBack : public Component {
 public:
  int presses = 0;

 private:
  void OnUpdate() override { presses += Use<Input>().BackPressed() ? 1 : 0; }
};

using BackKey = Bench;

// The window drawn on top takes the key, though it was built first and is still faded and scaled to nothing;
// the scene hears only a press that finds nothing open, and nobody hears one behind a shield.
TEST_F(BackKey, TheWindowDrawnOnTopTakesItAndTheSceneOnlyWhatNothingOpenTakes) {
  Window* upper = nullptr;
  Window* lower = nullptr;
  SceneBack* scene = nullptr;
  Node& root = Open([&](Node& root) {
    scene = &root.Add<SceneBack>();
    Node& top = root.AddChild("upper").SetScale(0);
    top.Add<Canvas>(SortingLayer::Dialog);
    top.Add<CanvasGroup>().alpha = 0;
    upper = &top.Add<Window>();
    Node& bottom = root.AddChild("lower");
    bottom.Add<Canvas>(SortingLayer::Popup);
    lower = &bottom.Add<Window>();
  });

  const auto count = [&] { return std::tuple(upper->closings, lower->closings, scene->presses); };
  app.Back();
  EXPECT_EQ(count(), std::tuple(1, 0, 0));
  app.Back();
  EXPECT_EQ(count(), std::tuple(1, 1, 0));
  app.Back();
  EXPECT_EQ(count(), std::tuple(1, 1, 1));

  upper->open = true;
  root.AddChild("cover").Add<BackKeyShield>();
  app.Back();
  EXPECT_EQ(count(), std::tuple(1, 1, 1));
}

}  // namespace
}  // namespace kelvor::test
