// CoinCollector: the pop-up through which every reward is handed over. It never touches the balance itself.
#pragma once

#include <string>

#include "lobby/effects/window_fade.h"
#include "platform/engine/core/single_instance.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text.h"

namespace kelvor::KelvorExtras {

class CoinCollector : public Component, public SingleInstance<CoinCollector> {
 public:
  // Carries a canvas group.
  Ref<Node> panel;
  // The card that bounces in.
  Ref<Node> panel02;
  Ref<Text> Caption;
  Ref<Text> coinCount;
  Ref<Button> collectButton;
  // Where the coins fly to.
  Ref<Node> chipCoutRT;
  float customAnimScale = 1;

  // `callback` is told true after the collect tap and the coins' flight; the caller adds the chips there. A
  // reward that comes while another is on show waits its turn.
  void CollectCoin(int amount, Callback<bool> callback, std::string caption);

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override;
  Routine Present(int amount, Callback<bool> callback, std::string caption);
  Tween FadeIn() { return fade_.Open(this, *panel); }
  void FadeOut(Action hidden) { fade_.Close(this, *panel, std::move(hidden)); }

  WindowFade fade_;
  Tween bounce_;
  bool presenting_ = false;
};

}  // namespace kelvor::KelvorExtras
