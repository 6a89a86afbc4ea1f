// CoinCollectAnimator: a handful of coins that scatter and then fly to the chip counter.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/node.h"
#include "platform/tween/tween.h"

namespace kelvor::KelvorExtras {

class CoinCollectAnimator : public Component, public SingleInstance<CoinCollectAnimator> {
 public:
  // Without one there is no flight.
  Template coinPrefabs;
  // Shown during a flight, and the coins' parent.
  Ref<Node> inputBlocker;
  // How far the coins scatter, in world units.
  float Radious = 1;
  int totalCoinToAnimate = 4;

  // From and to points in world units.
  void DoAnimation(Vec2 start, Vec2 end, Action completion);

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override { inputBlocker->SetActive(false); }
  Tween LaunchCoin(Vec2 start, Vec2 end);
  void ClearAllChild() { inputBlocker->DestroyChildrenImmediate(); }
};

}  // namespace kelvor::KelvorExtras
