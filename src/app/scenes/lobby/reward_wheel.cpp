/*
 * Builds the wheel window and gives its parts to SpinSystem, which sits on the layer. One list of
 * prizes makes both the labels on the disc and the values in chartValues, so the two share an
 * order. The labels are children of the disc and turn with it, while rim, hub and pointer are its
 * siblings and stay still.
 */
#include "app/scenes/lobby/decor.h"
#include "app/scenes/lobby/lobby.h"
#include "lobby/wheel/spin_system.h"

namespace kelvor::scenes {
namespace {

using namespace theme;
using namespace decor;
using KelvorExtras::SpinSystem;

// Clockwise from the top, as the disc is drawn.
constexpr int kPrizes[] = {100, 500, 200, 1000, 150, 300, 50, 750};
// Eight prizes give 45 degrees each; another number of prizes also needs a disc drawn to match.
constexpr float kSectorDegrees = 360.f / std::size(kPrizes);
constexpr float kPrizeRadius = 285;

void AddWheel(Node& panel, SpinSystem& wheel) {
  Node& stand = AddPicture(panel, "glow", "ui/glow", {1100, 1100}, kGold.WithAlpha(0.5f)).node().At(0, 35);
  wheel.spinningWheel = AddPicture(stand, "disc", "wheel/disc", {760, 760}).node();
  float turn = 0;
  for (const int prize : kPrizes) {
    Text& label =
        AddLabel(*wheel.spinningWheel, "prize", std::to_string(prize), Sized(kTitle, 66), {180, 84});
    label.shadowColor = kBlack.WithAlpha(0.35f);
    // The turns run negative, which is clockwise. The second prize, 500, has turn -45, so it lies
    // at 45 degrees, near (201.5, 201.5), and tilts with its sector.
    label.node().SetAnchoredPosition(Direction(90 + turn) * kPrizeRadius).SetRotation(turn);
    wheel.chartValues.push_back(prize);
    turn -= kSectorDegrees;
  }
  // Puts the middle of the first sector under the pointer while the disc is at its zero angle.
  wheel.rotationOffset = -180 - kSectorDegrees / 2;

  AddPicture(stand, "rim", "wheel/rim", {820, 820});
  AddPicture(stand, "hub", "wheel/hub", {160, 160});
  // The pivot is 55 units below the top of the picture, so that point lands at y 432 and the
  // pointer turns about it.
  wheel.spinner = AddPicture(stand, "pointer", "wheel/pointer", {120, 160})
                      .node()
                      .SetPivot({0.5f, 1 - 55.f / 160})
                      .At(0, 432);
  wheel.punchVector = 22;
}

void AddButtons(Node& panel, SpinSystem& wheel) {
  Button& spin = AddButton(panel, "spin", "SPIN", Tone::Gold, {560, 150});
  wheel.spinBtnGO = spin.node().Anchored(Anchor::Bottom).At(0, 165);
  AddShine(spin);
  BindClick(spin, wheel, &SpinSystem::OnSpinButtonClick);

  // One parent holds the ad button and the countdown, so a single switch covers both.
  Node& waiting = panel.AddChild("waiting").Anchored(Anchor::Bottom).At(0, 190);
  wheel.watchAdBtnGO = waiting;
  Button& watch = AddButton(waiting, "watch ad", "WATCH AD TO SPIN", Tone::Green, {720, 140});
  AddIcon(watch, "video");
  BindClick(watch, wheel, &SpinSystem::OnWatchAdButtonClick);
  wheel.watchAdMessage = AddLabel(waiting, "countdown", "", Sized(kLabel, 36), {820, 52}, kMist);
  wheel.watchAdMessage->node().At(0, -118);
}

}  // namespace

void AddRewardWheel(Node& root) {
  Node& layer = AddLayer(root, "wheel layer", SortingLayer::Popup, kWindowOrder);
  const auto [window, area] = AddWindow(layer, "reward wheel");
  Node& panel = AddPanel(area, "wheel panel", {940, 1380}, "REWARD WHEEL").At(0, -40);

  auto& wheel = layer.Add<SpinSystem>();
  wheel.panel = window;
  AddWheel(panel, wheel);
  AddButtons(panel, wheel);
  // Init takes an argument, which BindClick can't pass, hence the closure.
  AddCloseButton(panel).OnClick.Bind(&wheel, [&wheel] { wheel.Init(false); });
}

}  // namespace kelvor::scenes
