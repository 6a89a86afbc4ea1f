/*
 * Turns each back press into either a question or its withdrawal. A toggle flips on every press:
 * when it turns true, the question that fits the current place goes to the shared
 * ConfirmationPanel; when it turns false, that panel is hidden.
 */
#include "cardkit/dialogs/back_button_press_handler.h"

#include "cardkit/dialogs/confirmation_panel.h"
#include "platform/engine/host/application.h"
#include "platform/engine/host/input.h"
#include "shell/game/game_manager.h"
#include "shell/ui/settings_popup.h"

namespace kelvor {

using DurvKit::GameManagementSystem::GameManager;

void BackButtonPressHandler::OnUpdate() {
  if (!Use<Input>().BackPressed()) return;
  // Flipped before the call, which reads the new value: starting from false, the first press asks
  // and the second withdraws.
  backButtonToggle = !backButtonToggle;
  OnBackButtonPressed();
}

void BackButtonPressHandler::OnBackButtonPressed() {
  DurvKit::UI::SettingsPopup::instance()->Hide();
  if (!backButtonToggle) return HideAllConfirmationPanel();

  const Ref<GameManager> manager = GameManager::instance();
  if (manager->CurrentGame()) {
    Ask("Close Game ?", [manager] { manager->CloseGame(); });
  } else if (manager->CurrentLobby() && manager->CurrentLobby() != manager->MainLobby()) {
    Ask("Go Back", [manager] { manager->GoToLobby(); });
  } else {
    Ask("Exit Game ?", [] { Use<Application>().Quit(); });
  }
}

void BackButtonPressHandler::Ask(const char* question, Action yes) {
  if (const auto dialog = ConfirmationPanel::instance()) {
    // Hiding the panel does not run this No action, so withdrawing a question flips the toggle
    // only once.
    dialog->ShowConfirmationPanel(question, {this, std::move(yes)},
                                  {this, [this] { backButtonToggle = !backButtonToggle; }});
  }
}

void BackButtonPressHandler::HideAllConfirmationPanel() {
  if (const auto dialog = ConfirmationPanel::instance()) dialog->HideConfirmationPanel();
}

}  // namespace kelvor
