/*
 * Switches the online scene's panels and buttons and runs its start-up sequence. ShowStartUp shows
 * the play button and stores a callback. The play button opens the rules, and closing these for
 * the first time runs the callback. playIsClicked and logoIsShown tell the close handler whether a
 * closing belongs to that sequence, and rulesShown keeps the callback from running a second time.
 * Results and the halt panel are filled from the players passed in.
 */
#include "online/ui/km3mp_ui_manager.h"

#include "cardkit/dialogs/rules_panel.h"
#include "online/game/km3mp_game_controller.h"
#include "online/km3mp_console.h"
#include "platform/engine/host/screen.h"
#include "platform/ui/back_key_route.h"
#include "shell/game/game_manager.h"

namespace kelvor::KelvorMatch3MP {
namespace {
using DurvKit::GameManagementSystem::GameManager;

// The fade takes 1 + 0.5 = 1.5 seconds and then hides the logo. The swell fills the first second,
// so the rise and the shrink are seen for only about half a second.
constexpr float kLogoInSeconds = 1;
constexpr float kLogoOutSeconds = 0.5f;
constexpr float kLogoScale = 0.8f;
constexpr float kLogoShrinkSeconds = 10;
constexpr float kLogoRiseSeconds = 1.5f;
constexpr Vec2 kLogoRise{0, 3};

// Skips objects that are unset or gone, so callers can list optional buttons untested.
void SetShown(std::initializer_list<Ref<Node>> objects, bool shown) {
  for (const Ref<Node>& object : objects) {
    if (object) object->SetActive(shown);
  }
}
}  // namespace

void KM3MPUIManager::OnWake() {
  HideStartUp();
  SwitchSettingsButtons(false);
  SetShown({m_ScoreCard, m_HaltPanelTrans}, false);
}

// The back key on the halt panel does what its one button does: it asks whether to leave for the lobby.
void KM3MPUIManager::OnStart() {
  BindRulesButton();
  // Using an unset Ref throws, so a scene without a halt panel must leave before the route is
  // added.
  if (!m_HaltPanelTrans) return;
  Use<BackKeyRoute>().Add(
      *this, *m_HaltPanelTrans,
      {[this] { return m_HaltPanelTrans->IsActiveInHierarchy(); }, [this] { ShowExitWindow(); }});
}

void KM3MPUIManager::HideStartUp() {
  SetShown({m_LobyInfoBtn, m_LobyRestartBtn, m_Logo, m_PlayButton}, false);
}

void KM3MPUIManager::SwitchSettingsButtons(bool inGame) {
  // Without the menu button the other three stay as they are too, m_SettingsRulesBtn_2 included.
  if (!m_SettingsManuBtn) return;
  SetShown({m_SettingsManuBtn, m_SettingsRestartBtn, m_SettingsRulesBtn}, inGame);
  SetShown({m_SettingsRulesBtn_2}, !inGame);
}

void KM3MPUIManager::ShowStartUp(Callback<> finishCallback) {
  SetShown({m_Logo, m_PlayButton}, true);
  showLogoFinishCallback = std::move(finishCallback);
}

void KM3MPUIManager::OnPlayButtonClick() {
  HideStartUp();
  ShowSettingsBtns();
  PlayUIButtonSound();
  m_RulesPanel->ShowPanel();
  playIsClicked = true;
}

void KM3MPUIManager::OnRulePanelExitClick() {
  if (!playIsClicked && !logoIsShown) return;
  // Cleared before the callback runs, since that may call ShowLogo, which sets logoIsShown again.
  playIsClicked = logoIsShown = false;
  // The stored callback is emptied before it is called. Where only ShowLogo ran, it is empty
  // already and calling it does nothing.
  if (!std::exchange(rulesShown, true)) std::exchange(showLogoFinishCallback, {})();
}

void KM3MPUIManager::ShowLogo(Callback<> finishCallback) {
  logoIsShown = true;
  // SwellLogo leaves the logo raised and scaled, so each showing resets both. The rise is relative
  // and would otherwise start from the last end point.
  m_Logo->SetPosition({}).SetScale(0).SetActive(true);
  StartRoutine(FadeLogo(std::move(finishCallback)));
  StartRoutine(SwellLogo());
}

Routine KM3MPUIManager::FadeLogo(Callback<> finishCallback) {
  const Ref<Graphic> picture = m_Logo->ChildAt(0).Require<Image>();
  picture->color.a = 0;
  co_await tween::Fade(this, picture, 1, kLogoInSeconds);
  co_await tween::Fade(this, picture, 0, kLogoOutSeconds);
  m_Logo->SetActive(false);
  finishCallback();
}

Routine KM3MPUIManager::SwellLogo() {
  co_await tween::Scale(this, m_Logo, kLogoScale, kLogoInSeconds);
  // Neither tween is awaited, so the rise does not wait for the ten-second shrink.
  tween::Scale(this, m_Logo, 0, kLogoShrinkSeconds);
  tween::Move(this, m_Logo, m_Logo->Position() + kLogoRise, kLogoRiseSeconds);
}

void KM3MPUIManager::ShowScore(const KelvorPlayers& players) {
  SetShown({m_ScoreCard, VFXConfetti}, false);
  std::vector<table::Standing> seats;
  int localSeat = -1;
  for (const Ref<KelvorPlayer>& seat : players) {
    // Taken before the push, so it is the index this seat is about to get: with two seats already
    // listed, 2. It stays -1 if no player is local.
    if (seat->IsLocalPlayer()) localSeat = static_cast<int>(seats.size());
    seats.push_back({seat->ProfileSprite(), seat->Name(), seat->Score()});
  }
  ShowResult(seats, localSeat, ResultCue::Silent);
}

void KM3MPUIManager::ShowHaltUI(int globalClientIdx, int, const KelvorPlayers& players) {
  const KelvorPlayer& player = *players.at(globalClientIdx);
  // A player without a picture leaves the panel's present sprite in place.
  if (player.ProfileSprite()) m_HaltPanelAvater->sprite = player.ProfileSprite();
  m_HaltPanelName->SetText(player.Name());
  m_HaltPanelScore->SetText(fmt::format("Score: {}", player.Score()));
  SetShown({m_HaltPanelTrans, VFXConfetti}, true);
}

void KM3MPUIManager::NotifyTimeout() { KM3MPConsole::Out("T I M E  O U T"); }

void KM3MPUIManager::OnPlayAgainClick() {
  PlayUIButtonSound();
  if (KM3MPGameController::IsInGame()) SaveWasInGame();
  GameManager::instance()->RestartCurrentGameLevel();
}

void KM3MPUIManager::ShowExitWindow() {
  ConfirmExit([] { GameManager::instance()->GoToLobby(); });
}

}  // namespace kelvor::KelvorMatch3MP
