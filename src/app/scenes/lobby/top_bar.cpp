/*
 * Builds the bar with the back button, the chip counter and the settings button, and sends both
 * clicks to an UpperBarHandler on the bar's node. The counter and the settings button have
 * functions of their own, so they can be placed without the bar.
 */
#include "app/scenes/lobby/top_bar.h"

#include "app/theme/widgets.h"
#include "lobby/chips/chip_system.h"

namespace kelvor::scenes {
namespace {

using namespace theme;
using namespace KelvorExtras;

constexpr float kCornerInset = 88;

}  // namespace

Text& AddChipCounter(Node& parent) {
  Node& counter = AddPill(parent, "chip counter", {290, 84}).node();
  Node& chip =
      AddPicture(counter, "chip", "ui/chip", {100, 100}).node().SetAnchoredPosition(kCounterChipOffset);
  TextStyle style = Sized(kHeading, 48);
  style.leastScale = 0.5f;
  Text& count = AddLabel(counter, "chips", "", style, {}, kGold);
  // The left inset of 80 starts the text 10 units to the right of the chip.
  count.node().Stretched(80, 0, 24, 0).Add<ChipCountUISync>();

  if (const auto chips = ChipSystem::instance()) {
    chips->OnSyncUI.Add(chip, [&chip](int) {
      // A second change within 0.4 seconds would otherwise leave two tweens working on one scale.
      tween::KillByTarget(chip);
      // SetScale runs first, as an argument, so the chip jumps to 1.35 and then settles back to 1.
      tween::Scale(chip, chip.SetScale(1.35f), 1, 0.4f).SetEase(Ease::OutBack);
    });
  }
  return count;
}

Button& AddSettingsButton(Node& area) {
  Button& button = AddIconButton(area, "settings", "settings");
  button.node().Anchored(Anchor::TopRight).At(-kCornerInset, -kTopBarCentre);
  return button;
}

TopBar AddTopBar(Node& area) {
  Node& bar = area.AddChild("top bar")
                  .SetAnchors(Anchor::TopLeft, Anchor::TopRight)
                  .SetPivot(Anchor::Top)
                  .Sized(0, kTopBarHeight);
  auto& handler = bar.Add<UpperBarHandler>();

  Button& back = AddIconButton(bar, "back", "back");
  back.node().Anchored(Anchor::TopLeft).At(kCornerInset, -kTopBarCentre);
  back.OnClick.Add(&handler, [&handler] { handler.BackPress(); });

  Text& chips = AddChipCounter(bar);
  // Moves the whole capsule, since AddChipCounter returns only the text inside it.
  chips.node().Parent()->Anchored(Anchor::Top).At(15, -kTopBarCentre);
  handler.coinText = chips;

  Button& settings = AddSettingsButton(bar);
  settings.OnClick.Add(&handler, [&handler] { handler.SettingsPress(); });
  return {handler, back, settings, chips};
}

}  // namespace kelvor::scenes
