#include "lobby/menu/upper_bar_handler.h"

namespace kelvor::KelvorExtras {

void UpperBarHandler::OnStart() {}

void UpperBarHandler::BackPress() {}

void UpperBarHandler::SettingsPress() {}

void UpperBarHandler::OnHint_tg() {}

void UpperBarHandler::SetCoins(int coins) {
  _coins = coins;
  coinText->SetText(std::to_string(coins));
}

}  // namespace kelvor::KelvorExtras
