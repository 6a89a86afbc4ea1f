/*
 * Takes the player from the loading screen into the lobby as a guest once the connection check has
 * answered. Guest entry first drops both sign-in handlers, so a chain that ends later no longer
 * reaches them, and then goes through GoToLobby, which acts once.
 */
#include "lobby/boot/authentication_manager.h"

#include "lobby/boot/initial_login_menu.h"
#include "shell/game/game_manager.h"
#include "shell/scenes/loading_screen.h"

namespace kelvor::IdentityAndSocial {

using DurvKit::GameManagementSystem::GameManager;
using DurvKit::Utility::LoadingScreen;

void AuthenticationManager::OnStart() {
  LoadingScreen::instance()->TransitIn(0);
  LoadingScreen::instance()->SetLoadingText("Loading...");
  // The lobby works offline too, so the answer does not matter.
  StartRoutine(CheckInternetConnection([this](bool) { OnGuestModeRequested(); }));
}

void AuthenticationManager::OnGuestModeRequested() {
  // Needed although GoToLobby hides the menu too, because a repeated GoToLobby returns before it
  // gets that far.
  m_InitialLoginMenu->Hide();
  OnAuthenticationFinish.Remove(initialHandler_);
  OnAuthenticationFinish.Remove(retryHandler_);
  GoToLobby();
}

void AuthenticationManager::GoToLobby() {
  if (std::exchange(HasLobbyLoaded, true)) return;
  m_InitialLoginMenu->Hide();
  GameManager::instance()->GoToLobby();
  LoadingScreen::instance()->SetLoadingText("Loading Game...");
  LoadingScreen::instance()->ToggleProgressBar(true);
}

}  // namespace kelvor::IdentityAndSocial
