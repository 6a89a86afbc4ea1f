/*
 * Wires a game's bar to the hint switch, the quit dialog and the settings, and keeps the chip
 * count beside its label.
 */
#include "lobby/menu/upper_bar_handler.h"

#include "cardkit/dialogs/confirmation_panel.h"
#include "cardkit/dialogs/toggle_slider.h"
#include "platform/engine/core/log.h"
#include "shell/game/game_manager.h"
#include "shell/ui/settings_popup.h"

namespace kelvor::KelvorExtras {

void UpperBarHandler::OnStart() {
  // Returns before hint_tg is touched, so a bar without a switch works while ignoreHint is set;
  // hide_hint_tg then has no effect.
  if (ignoreHint) return;
  hint_tg->AddEventListener(this, [this] { OnHint_tg(); });
  hint_tg->node().SetActive(!hide_hint_tg);
}

void UpperBarHandler::BackPress() {
  // The manager is looked up when the player agrees, not when the dialog opens.
  const auto leave = [] {
    if (const auto manager = DurvKit::GameManagementSystem::GameManager::instance()) manager->GoToLobby();
  };
  if (const auto dialog = ConfirmationPanel::instance()) {
    dialog->ShowConfirmationPanel(ConfirmationPanel::DEFAULT_QUIT_MESSAGE, {this, leave});
  }
}

void UpperBarHandler::SettingsPress() {
  using namespace DurvKit::UI;
  if (const auto popup = SettingsPopup::instance()) popup->Show(SettingsGroupID::GAME_WITH_RULE_NO_RESTART);
}

void UpperBarHandler::OnHint_tg() { Log::Info("Toggle! {}", hint_tg->value ? "True" : "False"); }

void UpperBarHandler::SetCoins(int coins) {
  _coins = coins;
  coinText->SetText(std::to_string(coins));
}

}  // namespace kelvor::KelvorExtras
