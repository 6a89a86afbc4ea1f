/*
 * Leads from the scene's start to a running game. Matchmaking begins at once or on the play event,
 * and its answer goes into the profile. After a short delay the gameplay layer is enabled and the
 * controller sets the game up.
 */
#include "match3/game/km3_game_manager.h"

#include "lobby/chips/chip_system.h"
#include "lobby/profile/kelvor_gold_profile.h"
#include "lobby/wheel/spin_system.h"
#include "match3/game/km3_game_controller.h"
#include "match3/km3_console.h"
#include "match3/ui/kelvor_gold_match_macking_lobby.h"
#include "match3/ui/km3_ui_manager.h"

namespace kelvor::KelvorMatch3 {
namespace {

constexpr float kStartDelay = 0.1f;
constexpr float kQuickStartDelay = 0.4f;

}  // namespace

void KM3GameManager::OnStart() {
  if (table::TakeWasInGame(SavingKey)) {
    // Reading the balance refreshes the cached one that the interface watches.
    KelvorExtras::ChipSystem::instance()->Chips();
    // No play button is needed on this path. The game starts 0.4 seconds after matchmaking calls
    // back, against 0.1 after the button.
    MatchAndStart(kQuickStartDelay);
  } else {
    uIManager->OnLobbyPlayClick_proxy.Add(this, [this] { MatchAndStart(kStartDelay); });
  }
}

void KM3GameManager::MatchAndStart(float delay) {
  KelvorGoldMatchMackingLobby::instance()->Init([this, delay](Sprite picture, std::string name) {
    // This must be done before the game starts, because the player pool reads the opponent from
    // the profile when it deals.
    auto& profile = *KelvorExtras::KelvorGoldProfile::instance();
    profile.opponentPic = std::move(picture);
    profile.opponentName = std::move(name);
    Delay(delay, [this] { ProxyGameStart(); });
  });
}

void KM3GameManager::ProxyGameStart() {
  KM3Console::Out("ProxyGameStart");
  uIManager->EnableLayer(ViewLayer::GAMEPLAY);
  gameController->Init();
}

void KM3GameManager::ShowSpinPanel() { KelvorExtras::SpinSystem::instance()->Init(true); }

}  // namespace kelvor::KelvorMatch3
