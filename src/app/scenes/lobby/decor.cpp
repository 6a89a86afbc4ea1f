/*
 * Builds the frame, ornaments and motion that the lobby's screens have in common. Loop is the base
 * of the motion: it gives a node an animator with one endless state, and Sway turns the angle from
 * it into a swing. The logo puts both to use, while the button helpers rearrange a label that the
 * button already has.
 */
#include "app/scenes/lobby/decor.h"

#include "lobby/effects/color_swing.h"
#include "platform/ui/effects/animator.h"
#include "platform/ui/effects/particles.h"
#include "platform/ui/effects/shine.h"

namespace kelvor::scenes::decor {
namespace {

using namespace theme;

// `pose` gets the angle of a hand that goes round once a period.
void Loop(Node& node, float periodSeconds, std::function<void(float)> pose) {
  Animator& animator = node.Add<Animator>();
  animator.AddState(
      {.name = "idle", .seconds = periodSeconds, .pose = [pose](float t) { pose(360 * t); }, .loop = true});
  animator.entryState = "idle";
}

// Goes by the child's name, so the helpers that use it work only on a button that has a "label".
Text& LabelOf(Button& button) { return button.node().Find("label")->Require<Text>(); }

}  // namespace

Window AddWindow(Node& layer, std::string name) {
  Node& root = AddScrim(layer).node().SetName(std::move(name)).SetActive(false);
  root.Add<CanvasGroup>();
  return {root, AddSafeArea(root)};
}

void Sway(Node& node, float periodSeconds, std::function<void(Node&, float)> pose) {
  // The y of a direction is the sine of its angle, so the swing is 0 at the start, 1 after a
  // quarter of the period and -1 after three quarters.
  Loop(node, periodSeconds, [&node, pose](float degrees) { pose(node, Direction(degrees).y); });
}

Node& AddLivingLogo(Node& parent) {
  Node& stage = parent.AddChild("logo stage");
  Node& rays = AddPicture(stage, "rays", "ui/rays", {1300, 1300}, kGold.WithAlpha(0.16f)).node();
  // One turn in 90 seconds is 4 degrees a second, clockwise because of the minus sign.
  Loop(rays, 90, [&rays](float degrees) { rays.SetRotation(-degrees); });

  auto& glow = stage.AddChild("glow").Sized(1200, 1100).Add<Utils::ColorSwing>(Art("ui/glow"), kClear);
  glow.colorA = kGold.WithAlpha(0.25f);
  glow.colorB = kGold.WithAlpha(0.45f);
  glow.Duration = 5;

  AddSparkles(stage.AddChild("sparkles").Stretched(-40), 4);
  Sway(AddPicture(stage, "logo", "logo", {}).node().Stretched(), 5,
       [](Node& logo, float swing) { logo.At(0, 9 * swing); });
  return stage;
}

void AddSparkles(Node& area, float perSecond) {
  auto& sparkles = area.Add<Particles>();
  sparkles.sprite = Art("ui/sparkle");
  sparkles.colors = {kGold.WithAlpha(0.8f), kWhite.WithAlpha(0.6f), kGold.WithAlpha(0.4f)};
  sparkles.size = {30, 30};
  sparkles.direction = {70, 110};
  sparkles.speed = {15, 45};
  sparkles.spin = {-50, 50};
  sparkles.lifetime = {1.5f, 3};
  sparkles.rate = perSecond;
}

Particles& AddConfetti(Node& source) {
  auto& confetti = source.Add<Particles>();
  confetti.sprite = Art("ui/rounded");
  confetti.colors = {kGold, kRed, kMint, kSky, kWhite};
  confetti.size = {16, 28};
  confetti.lifetime = {3, 5};
  return confetti;
}

Node& AddConfettiFall(Node& parent) {
  Particles& fall = AddConfetti(parent.AddChild("confetti").Sized(1080, 20));
  fall.rate = 22;
  // Centred on -90, which is straight down; the sparkles' 70 to 110 centre on 90, straight up.
  fall.direction = {-105, -75};
  fall.speed = {120, 260};
  fall.gravity = 70;
  return fall.node();
}

void AddShine(Button& button) {
  auto& shine = button.node().AddChild("shine").Stretched(24, 0, 24, 12).Add<Shine>();
  shine.color = kWhite.WithAlpha(0.35f);
  shine.bandWidth = 0.25f;
  shine.sweepSeconds = 1;
  shine.pauseSeconds = 3;
}

void AddSubtitle(Button& button, std::string text) {
  Text& label = LabelOf(button);
  // Read here, so the button needs its final size before the call: 720 wide gives a subtitle 640
  // wide.
  const Vec2 size = button.node().Size();
  label.node().At(0, 26);
  AddLabel(button.node(), "subtitle", std::move(text), kCaption, {size.x - 80, 44},
           label.color.WithAlpha(0.8f))
      .node()
      .At(0, 6 - label.style.size / 2 - 6);
}

void AddIcon(Button& button, std::string_view icon) {
  Text& label = LabelOf(button);
  // The icon, 68 wide and centred at 90, ends at 124, just short of where the label's space
  // starts.
  label.node().Stretched(130, 0, 50, 12);
  AddPicture(button.node(), "icon", "icons/" + std::string(icon), {68, 68}, label.color)
      .node()
      .Anchored(Anchor::Left)
      .At(90, 6);
}

}  // namespace kelvor::scenes::decor
