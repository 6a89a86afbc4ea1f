/*
 * Opens with a login action supplied by the caller, and closes on the guest button or on a late
 * enough tap on the backdrop.
 */
#include "lobby/identity/login_panel.h"

#include "lobby/boot/authentication_manager.h"
#include "platform/engine/time/clock.h"

namespace kelvor::IdentityAndSocial {

void LoginPanel::Show(Action login) {
  node().SetActive(true);
  shown = true;
  showingTimeStamp = Use<Clock>().Time();
  m_LoginWithFacebookButton->OnClick.Set(this, std::move(login));
  m_GuestButton->OnClick.Add(this, [this] { GuestButtonClicked(); });
}

void LoginPanel::OnBlackBackgroundClicked() {
  // Opened at 10 s with the default delay, the panel ignores a tap at 10.8 s and closes on one at
  // 11.2 s.
  if (shown && Use<Clock>().Time() > showingTimeStamp + TapToHideDelay) Hide();
}

void LoginPanel::GuestButtonClicked() {
  Hide();
  AuthenticationManager::instance()->OnGuestModeInitialized.Raise();
}

}  // namespace kelvor::IdentityAndSocial
