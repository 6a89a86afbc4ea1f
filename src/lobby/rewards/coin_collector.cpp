/*
 * Runs the collect pop-up as one routine per reward: the card fades and bounces in, waits for the
 * tap, fades out, lets the coins fly and only then reports. The routines share presenting_, which
 * lets one of them through at a time.
 */
#include "lobby/rewards/coin_collector.h"

#include "lobby/rewards/coin_collect_animator.h"
#include "platform/ui/back_key_route.h"

namespace kelvor::KelvorExtras {
namespace {

constexpr float kBounceSeconds = 1;
constexpr float kBounceFromScale = 0.1f;

}  // namespace

// The back key collects, as the one button does.
void CoinCollector::OnStart() {
  panel->SetActive(false);
  Use<BackKeyRoute>().Add(
      *this, {[this] { return presenting_ && fade_.IsOpen(); }, [this] { collectButton->OnClick.Raise(); }});
}

void CoinCollector::CollectCoin(int amount, Callback<bool> callback, std::string caption) {
  StartRoutine(Present(amount, std::move(callback), std::move(caption)));
}

// Taps during the fade-in are ignored, so a double tap cannot collect by accident.
Routine CoinCollector::Present(int amount, Callback<bool> callback, std::string caption) {
  // Nothing suspends between this wait and the next line, so of several waiting rewards just one
  // gets past.
  co_await Until([this] { return !presenting_; });
  presenting_ = true;
  Caption->SetText(std::move(caption));
  coinCount->SetText("+" + std::to_string(amount));
  // A bounce still running from the last card would fight the new one over the same scale.
  bounce_.Kill();
  panel02->SetScale(kBounceFromScale);
  bounce_ = tween::Scale(this, panel02, customAnimScale, kBounceSeconds).SetEase(Ease::OutBounce);

  co_await FadeIn();
  co_await Clicked(collectButton);
  co_await Completion([this](Action done) { FadeOut(std::move(done)); });
  co_await Completion([this](Action done) {
    CoinCollectAnimator::instance()->DoAnimation({0, 0}, chipCoutRT->Position(), std::move(done));
  });
  presenting_ = false;
  callback(true);
}

}  // namespace kelvor::KelvorExtras
