/*
 * Scatters coins around one point, holds them, flies them to another and then calls the
 * completion, with inputBlocker active until they land.
 */
#include "lobby/rewards/coin_collect_animator.h"

#include "platform/engine/values/random.h"

namespace kelvor::KelvorExtras {
namespace {

constexpr float kScatterSeconds = 0.3f;
constexpr float kHoldSeconds = 0.25f;
constexpr float kFlySeconds = 0.3f;
constexpr Vec2 kLandedSize{45, 45};

}  // namespace

void CoinCollectAnimator::DoAnimation(Vec2 start, Vec2 end, Action completion) {
  // With no coins there is no tween to end, so the completion has to be called here.
  if (!coinPrefabs || totalCoinToAnimate < 1) return CallIfSet(completion);
  inputBlocker->SetActive(true);
  Tween lastCoin;
  for (int i = 0; i < totalCoinToAnimate; ++i) lastCoin = LaunchCoin(start, end);
  // Each coin takes 0.3 + 0.25 + 0.3 = 0.85 s and all start in the same call, so the last one
  // stands for all.
  lastCoin.OnComplete([this, completion = std::move(completion)] {
    ClearAllChild();
    inputBlocker->SetActive(false);
    // Comes last, so that a completion that starts a new animation does not have its blocker
    // switched off again.
    CallIfSet(completion);
  });
}

Tween CoinCollectAnimator::LaunchCoin(Vec2 start, Vec2 end) {
  Node& coin = inputBlocker->Instantiate(coinPrefabs).SetScale(1).SetPosition(start);
  Random& random = Use<Random>();
  const Vec2 scatter{random.Between(-Radious, Radious), random.Between(-Radious, Radious)};
  return Sequence(this)
      .Append(tween::Move(this, coin, start + scatter, kScatterSeconds))
      .AppendInterval(kHoldSeconds)
      .Append(tween::Move(this, coin, end, kFlySeconds))
      .Join(tween::Resize(this, coin, kLandedSize, kFlySeconds));
}

}  // namespace kelvor::KelvorExtras
