/*
 * Wires the panel's controls once at start, then opens and closes it by animation triggers.
 * Opening copies the stored sound and vibration switches into the toggles, and closing leaves the
 * node active until the end of the animation reaches HandleEvent.
 */
#include "cardkit/dialogs/basic_settings_panel.h"

#include "cardkit/dialogs/rules_panel.h"
#include "platform/engine/time/clock.h"
#include "shell/game/game_manager.h"
#include "shell/settings/global_settings.h"

namespace kelvor {

using DurvKit::GameManagementSystem::GameManager;

void BasicSettingsPanel::OnStart() {
  const auto bind = [this](const Ref<Button>& button, Action action) {
    if (button) button->OnClick.Add(this, std::move(action));
  };
  bind(MainMenuButton, [] { GameManager::instance()->CloseGame(); });
  bind(RestartButton, [] { GameManager::instance()->RestartCurrentGameLevel(); });
  bind(CrossButton, [this] { HideSettingsPanel(); });
  bind(RulesButton, [this] {
    // The member RulesPanel hides the class of that name here, hence the qualified type.
    if (RulesPanel) RulesPanel->Require<kelvor::RulesPanel>().ShowPanel();
    HideSettingsPanel();
  });
  if (SoundToggle) SoundToggle->AddEventListener(this, [] { GlobalSettings::instance()->ToggleMusic(); });
  if (VibrationToggle)
    VibrationToggle->AddEventListener(this, [] { GlobalSettings::instance()->ToggleVibration(); });
}

void BasicSettingsPanel::LoadSettingsPanel() {
  node().SetActive(true);
  const GlobalSettingsData& switches = GlobalSettings::instance()->globalSettingsData;
  SoundToggle->SetValue(switches.MusicOn);
  VibrationToggle->SetValue(switches.VibrationOn);
  anim->SetTrigger("Forward");
  showingTimeStamp = Use<Clock>().Time();
  shown = true;
}

void BasicSettingsPanel::HideSettingsPanel() {
  anim->SetTrigger("Backward");
  // Falls at once, so background taps during the closing animation do not trigger it again.
  shown = false;
}

void BasicSettingsPanel::OnBlackBackgroundClicked() {
  // With the default delay, a panel opened at 10 s ignores a tap at 10.5 s and closes on one at 11
  // s.
  if (shown && Use<Clock>().Time() > showingTimeStamp + TapToHideDelay) HideSettingsPanel();
}

}  // namespace kelvor
