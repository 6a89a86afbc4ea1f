/*
 * Gives one button two jobs, told apart by isProfileReady: opening the login panel, or logging
 * out. The label is worked out when the popup raises OnPopupShow. A tap asks LoginManager again,
 * so the action follows the present state and not the label.
 */
#include "lobby/menu/lobby_setting_logout_button.h"

#include "cardkit/dialogs/confirmation_panel.h"
#include "lobby/identity/login_manager.h"
#include "lobby/identity/new_login_panel.h"
#include "platform/engine/core/log.h"
#include "shell/ui/settings_popup.h"

namespace kelvor {

using IdentityAndSocial::LoginManager;

void LobbySettingLogoutButton::OnStart() {
  const auto clicked = [this] { ButtonClicked(); };
  if (const auto popup = DurvKit::UI::SettingsPopup::instance()) {
    popup->OnLogOutButtonClicked.Add(this, clicked);
    popup->OnPopupShow.Add(this, [this](bool isShow) { SettingPopShow(isShow); });
  } else if (m_Button) {
    m_Button->OnClick.Add(this, clicked);
  }
}

void LobbySettingLogoutButton::SettingPopShow(bool) {
  // The flag is ignored, so the label is worked out afresh whichever value the event brings.
  if (m_ButtonText) m_ButtonText->SetText(LoginManager::instance()->isProfileReady() ? "Log Out" : "Log In");
}

void LobbySettingLogoutButton::ButtonClicked() {
  if (!LoginManager::instance()->isProfileReady())
    return IdentityAndSocial::NewLoginPanel::instance()->Show();
  const auto logOut = [] { LoginManager::instance()->Logout(); };
  if (const auto dialog = ConfirmationPanel::instance()) {
    return dialog->ShowConfirmationPanel("Are you sure want to Logout ?", {this, logOut});
  }
  logOut();
  Log::Error("Logged out without asking: there is no confirmation dialog");
}

}  // namespace kelvor
