// SettingsPopup: the app's one settings window: two switches, and the buttons that its caller picks.
#pragma once

#include <string>

#include "platform/engine/core/single_instance.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text.h"
#include "shell/ui/toggle_button.h"

namespace kelvor::DurvKit::UI {

enum class SettingsGroupID { MAINLOBBY, GAMELOBBY, GAME_WITH_RULE, GAME_NO_RULE, GAME_WITH_RULE_NO_RESTART };
enum class AllButtons { NONE, RESTART, MAINMENU, RULES, PRIVACY, ABOUT, SOUND, MUSIC, VIBRATION };

// Each showing takes one button press, which also closes it. Its object carries a CanvasGroup.
class SettingsPopup : public Component, public SingleInstance<SettingsPopup> {
 public:
  // Any control may be left out.
  Ref<Button> RestartButton, MainMenuButton, RulesButton, PrivacyButton, AboutButton;
  Ref<ToggleButton> SoundToggle, MusicToggle, VibrationToggle;
  Ref<Button> BackButton, LogOutButton;
  Ref<Text> m_VersionText;
  Ref<Node> Window;
  float WindowScale = 1.4f;
  float PortraitWindowScale = 1.4f;
  float LandscapeWindowScale = 1.2f;
  int PortraitWindowHeight = 850;
  int LandscapeWindowHeight = 700;
  std::string AboutURL;
  std::string PrivacyURL;

  // While it has a listener, it takes the place of the game manager's restart.
  Event<> OnRestartGame;
  Event<> OnLogOutButtonClicked;
  Event<bool> OnPopupShow;

  void Show(SettingsGroupID settingsGroup);
  void Hide();
  // Without the fade.
  void HideAtOnce();
  // From a showing until the next Hide.
  bool IsShown() const { return shown_; }
  // Replaces what the rules button does.
  void AssignRules(Callback<> callback);

 private:
  void OnWake() override;
  void OnStart() override;
  Action OncePerShowing(Action action);
  void ShowControls(SettingsGroupID group);
  void SizeWindow();

  Ref<CanvasGroup> CG;
  Tween fade_;
  bool _buttonInput = false;
  bool shown_ = false;
};

// Has no behaviour.
class PopUpManager : public Component {};

}  // namespace kelvor::DurvKit::UI
