/*
 * Polls the login state and makes three buttons interactable or not to match. A locked button
 * carries an EventTrigger on its node that turns a click into the login panel and a toast;
 * unlocking destroys it. ButtonDisableChecker reads only its target's own state, so its overlay
 * follows whatever locked the button.
 */
#include "lobby/menu/lower_btns.h"

#include "lobby/identity/login_manager.h"
#include "lobby/identity/new_login_panel.h"
#include "lobby/menu/extension_methods.h"
#include "platform/engine/core/log.h"
#include "shell/ui/toast_notification.h"

namespace kelvor {
namespace {

constexpr float kGatePeriod = 0.1f;
constexpr float kReasonSeconds = 2;

}  // namespace

// The gate also looks once as the menu starts, before it is first drawn, so that a locked button is never
// seen unlocked, nor an open one locked, for the first period.
void LowerBtns::OnStart() {
  loop = true;
  Look();
  StartRoutine(Gate());
}

Routine LowerBtns::Gate() {
  for (;;) {
    co_await Seconds(kGatePeriod);
    // Read only after the wait, so clearing loop ends the gate without another look and the
    // buttons keep their last state. Setting it again does not restart the routine.
    if (!loop) co_return;
    Look();
  }
}

void LowerBtns::Look() {
  const auto manager = IdentityAndSocial::LoginManager::instance();
  // Without a manager nothing is locked. With one, a login whose profile is not ready yet still
  // counts as locked.
  SetUnlocked(!manager || (manager->IsLoggedIn() && manager->isProfileReady()));
}

void LowerBtns::SetUnlocked(bool unlocked) {
  for (Button* button : {&*storeBtn, &*spinBtn, &*multiplayerBtn}) {
    button->SetInteractable(unlocked);
    unlocked ? RemoveEventTrigger(*button) : AddEventTrigger(*button);
  }
  Log::Info(unlocked ? "BloodyHell: Loggedin Maybe!" : "BloodyHell: Not Loggedin!");
}

void LowerBtns::AddEventTrigger(Button& button) {
  // Look comes here every 0.1 s while locked; without this check a button would gain about ten
  // triggers a second.
  if (button.node().Get<EventTrigger>()) return;
  ExtensionMethods::AddListener(button.node().Add<EventTrigger>(), &EventTrigger::OnPointerClick,
                                {this, [this, &button](PointerData) { AskForLogin(button); }});
}

void LowerBtns::RemoveEventTrigger(Button& button) {
  if (auto* trigger = button.node().Get<EventTrigger>()) trigger->Destroy();
}

void LowerBtns::AskForLogin(const Button& button) {
  IdentityAndSocial::NewLoginPanel::instance()->Show();
  if (storeBtn == &button) ShowToast("Please login to open store!", kReasonSeconds);
  if (spinBtn == &button) ShowToast("Please login to open spin wheel!", kReasonSeconds);
  if (multiplayerBtn == &button) ShowToast("Please login to play online!", kReasonSeconds);
}

void ButtonDisableChecker::OnUpdate() {
  if (disableOverlay) disableOverlay->SetActive(target && !target->IsInteractable());
}

}  // namespace kelvor
