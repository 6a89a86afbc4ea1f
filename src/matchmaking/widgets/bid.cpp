/*
 * Plays the payment of the stake as one routine: two piles appear, fly to the place of the third
 * and fade out while that one fades in.
 */
#include "matchmaking/widgets/bid.h"

#include "lobby/chips/chip_system.h"
#include "platform/engine/scene/node.h"
#include "platform/ui/visual.h"

namespace kelvor::KelvorMatchmaking {
namespace {
using KelvorExtras::ChipSystem;

constexpr float kFadeSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kHiddenScale = 0.01f;
}  // namespace

void Bid::OnStart() {
  for (const Ref<Node>& chips : {chips_00, chips_01, chips_02})
    chips->SetActive(false).Require<CanvasGroup>().alpha = 0;
  chips_00->SetScale(kHiddenScale);
  chips_01->SetScale(kHiddenScale);
}

Routine Bid::PayIn(Callback<> onComplete) {
  // Active but still at alpha 0, so it stays unseen until the last fade.
  chips_02->SetActive(true);
  Appear(*chips_00);
  // Both piles take the same time, so awaiting the second covers the first.
  co_await Appear(*chips_01);

  // The fee is taken before the flight, not at the end.
  ChipSystem::instance()->AddChips(-ChipSystem::kEntryFee);
  tween::Move(this, chips_00, chips_02->Position(), kFlightSeconds);
  co_await tween::Move(this, chips_01, chips_02->Position(), kFlightSeconds);

  Fade(*chips_00, 0);
  Fade(*chips_01, 0);
  co_await Fade(*chips_02, 1);
  onComplete();
}

Tween Bid::Fade(Node& chips, float alpha) {
  return tween::Fade(this, Ref(chips.Require<CanvasGroup>()), alpha, kFadeSeconds);
}

Tween Bid::Appear(Node& stake) {
  Fade(stake.SetActive(true), 1);
  return tween::Scale(this, stake, 1, kFadeSeconds);
}

}  // namespace kelvor::KelvorMatchmaking
