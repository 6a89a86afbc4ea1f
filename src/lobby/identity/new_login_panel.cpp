#include "lobby/identity/new_login_panel.h"

#include "lobby/boot/internet_checker_v2.h"
#include "lobby/identity/delay_call.h"
#include "lobby/identity/login_manager.h"
#include "platform/services/device.h"
#include "platform/ui/back_key_route.h"
#include "shell/ui/toast_notification.h"

namespace kelvor::IdentityAndSocial {
namespace {

constexpr float kOfflineToastSeconds = 3;
constexpr float kOfflineGuestDelay = 1;

bool IsOnline() {
  return Use<Device>().IsNetworkAvailable() && InternetCheckerV2::instance()->IsInternetAvailable;
}

}  // namespace

// The back key lets the player in as a guest: the way past the panel that asks nothing.
void NewLoginPanel::OnStart() {
  tempLock = false;
  Use<BackKeyRoute>().Add(*this, {[this] { return fade_.IsOpen(); }, [this] { OnClickGuest(); }});
}

void NewLoginPanel::Show() {
  fade_.Open(this, *panel);
  const auto manager = LoginManager::instance();
  rewardCaption->SetActive(manager && manager->IsFirstTime());
}

void NewLoginPanel::Hide() {
  fade_.Close(this, *panel, [this] { tempLock = false; });
  tempLock = true;
}

// A login ends under the loading screen, which begins to lift as it does: the panel goes before that shows
// anything, so that no frame after a login shows it.
void NewLoginPanel::HideAtOnce() {
  tempLock = true;
  fade_.Shut(this, *panel, [this] { tempLock = false; });
}

void NewLoginPanel::OnClickLogin() {
  if (tempLock) return;
  if (!IsOnline()) return FallBackToGuest();
  const auto manager = LoginManager::instance();
  if (!manager) return;
  manager->InitiateLogIn();
  // A failed attempt leaves its listener behind.
  manager->OnLoginResult.Remove(this);
  manager->OnLoginResult.Add(this, [this, manager](bool success, bool) {
    if (!success) return;
    HideAtOnce();
    manager->OnLoginResult.Remove(this);
  });
}

void NewLoginPanel::OnClickGuest() {
  if (!tempLock) EnterAsGuest();
}

void NewLoginPanel::EnterAsGuest() {
  const auto manager = LoginManager::instance();
  if (!manager) return;
  manager->InitializeGuest();
  Hide();
}

void NewLoginPanel::FallBackToGuest() {
  tempLock = true;
  ShowToast("No Internet! Login as Guest.", kOfflineToastSeconds);
  const auto enter = [this] {
    EnterAsGuest();
    tempLock = false;
  };
  ExtentionMethod::DelayCall(*this, enter, kOfflineGuestDelay);
}

}  // namespace kelvor::IdentityAndSocial
