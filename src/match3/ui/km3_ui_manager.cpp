/*
 * Drives the single-player scene's screens: one layer is visible at a time, and button handlers
 * switch between them or leave the scene. Waking shows the lobby layer and ties the chip labels
 * and picture to the shared chip and profile objects; starting then goes straight on to
 * matchmaking through the play button's own handler. A check on each update keeps the spin
 * button's pulse in step with the chip total. Leaving goes through GoToMainMenu, or quits the
 * application when no game is running.
 */
#include "match3/ui/km3_ui_manager.h"

#include "lobby/analytics/km3_analytics.h"
#include "lobby/chips/chip_system.h"
#include "lobby/profile/kelvor_gold_profile.h"
#include "lobby/store/kelvor_gold_store.h"
#include "match3/game/km3_game_controller.h"
#include "match3/km3_console.h"
#include "platform/engine/core/log.h"
#include "platform/engine/host/application.h"
#include "platform/services/device.h"
#include "shell/features/saf_manager.h"
#include "shell/game/game_manager.h"

namespace kelvor::KelvorMatch3 {
namespace {

using DurvKit::GameManagementSystem::GameManager;

constexpr int kLowChips = KelvorExtras::ChipSystem::kEntryFee;
constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

void KM3UIManager::OnWake() {
  m_ScoreCard->SetActive(false);
  EnableLayer(ViewLayer::LOBBY);
  const auto showChips = [this](int chips) {
    lobbyChipCounts->SetText(std::to_string(chips));
    matchmackingChipCounts->SetText(std::to_string(chips));
  };
  // Fills both labels at once, so that they don't stay blank until the chip system next raises
  // OnSyncUI.
  showChips(KelvorExtras::ChipSystem::instance()->Chips());
  KelvorExtras::ChipSystem::instance()->OnSyncUI.Add(this, showChips);
  KelvorExtras::KelvorGoldProfile::instance()->OnSyncProfilePic.Add(
      this, [this](Sprite picture) { lobbyProfilePic->sprite = std::move(picture); });
}

void KM3UIManager::OnStart() {
  m_UpdateText->SetText("<size=20>v" + Use<Application>().version + "</size>");
  StandaloneFeatrues::SAFManager::instance()->AdManager->LoadAndShowBannerAd(false);
  // Replaces the lobby layer that OnWake enabled and raises the play event without a click.
  OnPlayButtonClick();
  BindRulesButton();
}

void KM3UIManager::OnUpdate() {
  const int chips = KelvorExtras::ChipSystem::instance()->m_TotalChips;
  // This runs on every update, so the IsActive test keeps a second endless tween from being
  // stacked on the first.
  if (chips < kLowChips && !lobbySpinPulse_.IsActive()) {
    KM3Console::Out("Wheel button pulse started");
    lobbySpinPulse_ = tween::Scale(this, m_LobbySpinButton, kPulseScale, kPulseSeconds)
                          .SetEase(Ease::Linear)
                          .SetLoops(kForever, LoopType::Yoyo);
  } else if (chips > kLowChips && lobbySpinPulse_.IsActive()) {
    KM3Console::Out("Wheel button pulse stopped");
    lobbySpinPulse_.Kill();
    // Killing the tween can leave the button anywhere between 1 and 1.05, so its scale is put back
    // by hand.
    m_LobbySpinButton->SetScale(1);
  }
}

void KM3UIManager::EnableLayer(ViewLayer layer) {
  lobbyLayer->SetActive(layer == ViewLayer::LOBBY);
  matchmackingLayer->SetActive(layer == ViewLayer::MATCHMACKING);
  gameLayer->SetActive(layer == ViewLayer::GAMEPLAY);
  storeLayer->SetActive(layer == ViewLayer::ASSET_STORE);
  // The store is initialised each time its layer is opened, after the layer has become active.
  if (layer == ViewLayer::ASSET_STORE) kelvorGoldStore->Init();
}

void KM3UIManager::ShowScore(const Players& players) {
  std::vector<table::Standing> seats;
  for (const Ref<KM3Player>& seat : players)
    seats.push_back({seat->ProfileSprite(), seat->Name(), seat->Score()});
  // The 0 is the player's own place in the list, so the seats must keep the order of players.
  ShowResult(seats, 0, ResultCue::Played);
}

void KM3UIManager::OnPlayButtonClick() {
  // The layer changes before the event is raised, so handlers find the matchmaking view already
  // showing.
  EnableLayer(ViewLayer::MATCHMACKING);
  OnLobbyPlayClick_proxy.Raise();
}

void KM3UIManager::OnStoreButtonClick() {
  KelvorExtras::KM3Analytics::ThemeButtonClick();
  PlayUIButtonSound();
  EnableLayer(ViewLayer::ASSET_STORE);
}

void KM3UIManager::OnStoreBackButtonClick() {
  PlayUIButtonSound();
  EnableLayer(ViewLayer::LOBBY);
}

void KM3UIManager::OnPlayAgainClick() {
  PlayUIButtonSound();
  // Saved before the scene is left, and only if a game is still in progress.
  if (KM3GameController::IsInGame()) SaveWasInGame();
  GoToMainMenu();
}

void KM3UIManager::GoToMainMenu() { GameManager::instance()->GoToLobby(); }

void KM3UIManager::ShowExitWindow() {
  ConfirmExit([this] { Exit(); });
}

void KM3UIManager::Exit() {
  // Leads to two different exits: with no game running the whole application quits, otherwise the
  // in-game flag is cleared first and the player returns to the main menu.
  if (!KM3GameController::IsInGame()) return Use<Application>().Quit();
  KM3GameController::SetIsInGame(false);
  for (const auto* game : GameManager::instance()->AllGames())
    Log::Info("Game Names: {}", game->m_DisplayName);
  GoToMainMenu();
}

void KM3UIManager::OpenPrivacyPolicy() { Use<Device>().OpenUrl(m_PolicyURL); }

void KM3UIManager::OpenAbout() { Use<Device>().OpenUrl(m_AboutURL); }

}  // namespace kelvor::KelvorMatch3
