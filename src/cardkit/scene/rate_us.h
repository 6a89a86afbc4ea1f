// RateUs: the kit's entry for rating the app. It shows no prompt and goes straight on.
#pragma once

#include <string>

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"
#include "shell/game/game_constants.h"

namespace kelvor {

class RateUs : public Component, public SingleInstance<RateUs> {
 public:
  std::string storePage{GameConstants::GAME_URL_GPLAY};

  void ShowRateUSPopup(const Action& callback = {}) { CallIfSet(callback); }
  void OpenRateUSWindow() const;
  void TestRateUsPanel() {}

  // The two answers that a prompt would have.
  void OnRate(const Action& followUp);
  void OnLater(const Action& followUp);

 private:
  void OnWake() override { BecomeInstance(); }

  int askedToRate = 0;
};

}  // namespace kelvor
