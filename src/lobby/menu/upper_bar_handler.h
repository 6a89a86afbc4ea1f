// UpperBarHandler: the bar at the top of a game, with the way out, the settings and the chips.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "platform/ui/text.h"

namespace kelvor {
class ToggleSlider;
}

namespace kelvor::KelvorExtras {

class UpperBarHandler : public Component, public SingleInstance<UpperBarHandler> {
 public:
  Ref<ToggleSlider> hint_tg;
  bool hide_hint_tg = false;
  // Leaves the switch as the scene made it; there need not be one.
  bool ignoreHint = true;
  Ref<Text> coinText;

  // Asks before it goes to the lobby.
  void BackPress();
  void SettingsPress();
  void OnHint_tg();
  int Coins() const { return _coins; }
  void SetCoins(int coins);

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override;

  int _coins = 0;
};

}  // namespace kelvor::KelvorExtras
