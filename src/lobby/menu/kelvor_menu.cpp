/*
 * Lets each play button reach GameManager::OpenGame only after CheckIfHaveEnoughCoins has found
 * the entry fee covered. A player who is short gets a toast and the wheel instead, and no game
 * opens. The back key is polled in OnUpdate and ends in CloseGame.
 */
#include "lobby/menu/kelvor_menu.h"

#include <algorithm>

#include "lobby/chips/chip_system.h"
#include "lobby/wheel/spin_system.h"
#include "platform/engine/host/input.h"
#include "shell/game/game_manager.h"
#include "shell/ui/settings_popup.h"
#include "shell/ui/toast_notification.h"

namespace kelvor {
namespace {

using DurvKit::GameManagementSystem::Game;
using DurvKit::GameManagementSystem::GameManager;
using KelvorExtras::ChipSystem;

constexpr std::string_view kSinglePlayerId = "1004";

}  // namespace

void KelvorMenu::OnStart() {
  singlePlayerButton->OnClick.Set(this, [this] { LoadSinglePlayerScene(); });
  multiPlayerButton->OnClick.Set(this, [this] { LoadMultiMatchmakingScene(); });
}

void KelvorMenu::OnUpdate() {
  if (Use<Input>().BackPressed()) LoadLobbyScene();
}

void KelvorMenu::LoadSinglePlayerScene() {
  if (CheckIfHaveEnoughCoins()) return;
  const auto& games = GameManager::instance()->AllGames();
  const auto game = std::ranges::find(games, kSinglePlayerId, &Game::m_Id);
  // An id that is missing from the list gives end(), which must not be dereferenced; the tap then
  // opens nothing.
  if (game != games.end()) GameManager::instance()->OpenGame(*game);
}

void KelvorMenu::LoadMultiMatchmakingScene() {
  if (!CheckIfHaveEnoughCoins()) GameManager::instance()->OpenGame(KelvorMP);
}

bool KelvorMenu::CheckIfHaveEnoughCoins() {
  // A balance equal to the fee is enough: with a fee of 100, 100 chips pass and 99 do not. Nothing
  // is deducted here.
  if (ChipSystem::instance()->m_TotalChips >= ChipSystem::kEntryFee) return false;
  ShowToast("Insufficient coins!", 3);
  KelvorExtras::SpinSystem::instance()->Init(true);
  return true;
}

void KelvorMenu::ShowSettings() {
  using namespace DurvKit::UI;
  if (const auto popup = SettingsPopup::instance()) popup->Show(SettingsGroupID::MAINLOBBY);
}

void KelvorMenu::LoadLobbyScene() { GameManager::instance()->CloseGame(); }

void KelvorMenu::ShowComingSoonToast() { ShowToast("Coming Soon!", 2); }

}  // namespace kelvor
