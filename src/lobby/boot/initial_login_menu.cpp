/*
 * Hiding the menu also removes every listener from its login button, so AddButtonListeners has to
 * come after Hide.
 */
#include "lobby/boot/initial_login_menu.h"

namespace kelvor::IdentityAndSocial {

void InitialLoginMenu::Hide() {
  m_LoginWithFacebookButton->OnClick.RemoveAll();
  m_Panel->SetActive(false);
}

void InitialLoginMenu::AddButtonListeners(Action login, const Action&) {
  m_LoginWithFacebookButton->OnClick.Set(this, std::move(login));
}

}  // namespace kelvor::IdentityAndSocial
