// Bid: both stakes fly into the pot, and the player's entry fee is taken on the way.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"
#include "platform/tween/tween.h"

namespace kelvor::KelvorMatchmaking {

class Bid : public Component, public SingleInstance<Bid> {
 public:
  // The two stakes and the pot. Each carries a canvas group.
  Ref<Node> chips_00, chips_01, chips_02;

  // Takes the fee after 0.5 s, whatever the balance, and completes after 2 s.
  void UpdateChipsAnim(Callback<> onComplete = {}) { StartRoutine(PayIn(std::move(onComplete))); }

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override;
  Routine PayIn(Callback<> onComplete);
  Tween Fade(Node& chips, float alpha);
  Tween Appear(Node& stake);
};

}  // namespace kelvor::KelvorMatchmaking
