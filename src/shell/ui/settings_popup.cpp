/*
 * Runs the settings window. The buttons are bound once at the start; each showing then picks the
 * controls for the caller's group, fits the window to the screen's orientation, and fades and
 * grows it in. Button actions are wrapped so that the first press of a showing runs its action and
 * closes the window. One tween holds the fade in either direction, so a new fade first kills the
 * old one.
 */
#include "shell/ui/settings_popup.h"

#include "platform/engine/core/log.h"
#include "platform/engine/host/application.h"
#include "platform/engine/host/screen.h"
#include "platform/services/device.h"
#include "platform/ui/back_key_route.h"
#include "shell/game/game_manager.h"
#include "shell/settings/global_settings.h"

namespace kelvor::DurvKit::UI {
namespace {

using GameManagementSystem::GameManager;

constexpr float kFadeSeconds = 0.2f;
constexpr float kGrowSeconds = 0.3f;

void SetShown(const Ref<Component>& control, bool shown) {
  if (control) control->node().SetActive(shown);
}

}  // namespace

void SettingsPopup::OnWake() {
  if (!ClaimInstance()) return node().Destroy();
  // The back key goes through the back button where there is one, so it uses up the showing's
  // single press just as a click does.
  Use<BackKeyRoute>().Add(
      *this, {[this] { return shown_; }, [this] { BackButton ? BackButton->OnClick.Raise() : Hide(); }});
}

void SettingsPopup::OnStart() {
  const auto bind = [this](const Ref<Button>& button, Action action) {
    if (button) button->OnClick.Add(this, OncePerShowing(std::move(action)));
  };
  bind(PrivacyButton, [this] { Use<Device>().OpenUrl(PrivacyURL); });
  bind(AboutButton, [this] { Use<Device>().OpenUrl(AboutURL); });
  bind(MainMenuButton, [] { GameManager::instance()->CloseGame(); });
  bind(RestartButton, [this] {
    OnRestartGame.HasListeners() ? OnRestartGame.Raise() : GameManager::instance()->RestartCurrentGameLevel();
  });
  // The empty action is enough, as OncePerShowing hides the window after it.
  bind(BackButton, [] {});
  bind(LogOutButton, [this] { OnLogOutButtonClicked.Raise(); });
  if (SoundToggle) SoundToggle->AddEventListener(this, [] { GlobalSettings::instance()->ToggleMusic(); });
  if (VibrationToggle)
    VibrationToggle->AddEventListener(this, [] { GlobalSettings::instance()->ToggleVibration(); });

  CG = node().Get<CanvasGroup>();
  // Needs CG to be set already: without it, Hide starts no fade and the node is not deactivated.
  Hide();
  if (m_VersionText) m_VersionText->SetText("(v" + Use<Application>().version + ")");
}

Action SettingsPopup::OncePerShowing(Action action) {
  return [this, action = std::move(action)] {
    // The flag is cleared before the action runs, so a second press during the fade-out does
    // nothing until Show sets it again.
    if (!std::exchange(_buttonInput, false)) return;
    action();
    Hide();
  };
}

void SettingsPopup::AssignRules(Callback<> callback) {
  if (RulesButton) RulesButton->OnClick.Set(this, OncePerShowing(std::move(callback)));
}

void SettingsPopup::Show(SettingsGroupID settingsGroup) {
  Log::Info("ShowSettingsPanel");
  ShowControls(settingsGroup);
  _buttonInput = true;
  // Must come before the scale tween, which grows the window to the WindowScale chosen here.
  SizeWindow();

  // The end of a running fade-out would close the window again.
  fade_.Kill();
  node().SetActive(true);
  CG->alpha = 0;
  Window->SetScale(0);
  fade_ = tween::Fade(this, CG, 1, kFadeSeconds);
  tween::Scale(this, Window, WindowScale, kGrowSeconds).SetEase(Ease::OutBack);
  shown_ = true;
  OnPopupShow.Raise(true);
}

void SettingsPopup::Hide() {
  shown_ = false;
  fade_.Kill();
  if (CG) fade_ = tween::Fade(this, CG, 0, kFadeSeconds).OnComplete([this] { node().SetActive(false); });
  OnPopupShow.Raise(false);
}

void SettingsPopup::HideAtOnce() {
  Hide();
  // Completes the fade instead of killing it, because the node is deactivated in the fade's
  // completion.
  fade_.Complete();
}

void SettingsPopup::ShowControls(SettingsGroupID group) {
  const GlobalSettingsData& switches = GlobalSettings::instance()->globalSettingsData;
  if (SoundToggle) SoundToggle->SetValue(switches.MusicOn);
  if (VibrationToggle) VibrationToggle->SetValue(switches.VibrationOn);
  SetShown(SoundToggle, true);
  SetShown(VibrationToggle, true);
  SetShown(MusicToggle, false);

  using enum SettingsGroupID;
  // For example, GAME_NO_RULE shows restart and main menu, while GAMELOBBY shows main menu,
  // privacy and about.
  const bool restart = group == GAME_WITH_RULE || group == GAME_NO_RULE;
  const bool links = group == MAINLOBBY || group == GAMELOBBY;
  SetShown(RestartButton, restart);
  SetShown(MainMenuButton, restart || group == GAMELOBBY || group == GAME_WITH_RULE_NO_RESTART);
  SetShown(RulesButton, group == GAME_WITH_RULE || group == GAME_WITH_RULE_NO_RESTART);
  SetShown(PrivacyButton, links);
  SetShown(AboutButton, links);
  SetShown(LogOutButton, group == MAINLOBBY);
}

void SettingsPopup::SizeWindow() {
  Log::Info(" >>>>>>>>>>>> CALLED 1 >>>>>>>>>>>>>>");
  const bool landscape = Use<Screen>().IsLandscape();
  WindowScale = landscape ? LandscapeWindowScale : PortraitWindowScale;
  const auto height = static_cast<float>(landscape ? LandscapeWindowHeight : PortraitWindowHeight);
  const Vec2 anchor = landscape ? Anchor::Bottom : Anchor::Centre;
  // The pivot follows the anchor, so position 0, 0 rests the window on the bottom edge in
  // landscape and centres it in portrait. The width is kept.
  Window->Anchored(anchor).SetPivot(anchor).At(0, 0).Sized(Window->SizeDelta().x, height);
}

}  // namespace kelvor::DurvKit::UI
