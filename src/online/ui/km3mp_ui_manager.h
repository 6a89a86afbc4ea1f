// KM3MPUIManager: the online scene's interface: start-up screen, buttons, result and halt panel.
#pragma once

#include "online/seat/kelvor_player.h"

namespace kelvor::KelvorMatch3MP {

// A row of the scene's own score card, which stays hidden.
struct ScoreCardData {
  Ref<Text> rank;
  Ref<Image> avaterImg;
  Ref<Text> name;
  Ref<Text> score;
};

class KM3MPUIManager : public table::TableUI {
 public:
  // Its first child holds the picture.
  Ref<Node> m_Logo;
  std::vector<ScoreCardData> scoreCardDatas;
  Ref<Node> m_PlayButton;
  // A scene may leave out any of these buttons.
  Ref<Node> m_LobyRestartBtn, m_LobyInfoBtn;
  Ref<Node> m_SettingsRestartBtn, m_SettingsManuBtn, m_SettingsRulesBtn, m_SettingsRulesBtn_2;

  Ref<Node> m_HaltPanelTrans;
  Ref<Image> m_HaltPanelAvater;
  Ref<Text> m_HaltPanelName, m_HaltPanelScore;
  Ref<Node> VFXConfetti;

  // The logo and the play button, which opens the rules. Calls back when those are first closed.
  void ShowStartUp(Callback<> finishCallback);
  void ShowLogo(Callback<> finishCallback);
  void ShowSettingsBtns() { SwitchSettingsButtons(true); }

  // Settles the chips and shows the score card. Of seats with equal scores the lower wins.
  void ShowScore(const KelvorPlayers& players);
  void ShowHaltUI(int globalClientIdx, int disconnectedPlayerIndex, const KelvorPlayers& players);
  void NotifyTimeout();

  void OnPlayButtonClick();
  void OnRulePanelExitClick();
  void OnPlayAgainClick();
  void ShowExitWindow();
  void BackBtnClick() {}

 private:
  void OnWake() override;
  void OnStart() override;
  void HideStartUp();
  void SwitchSettingsButtons(bool inGame);
  Routine FadeLogo(Callback<> finishCallback);
  Routine SwellLogo();

  Callback<> showLogoFinishCallback;
  bool rulesShown = false;
  bool playIsClicked = false;
  bool logoIsShown = false;
};

}  // namespace kelvor::KelvorMatch3MP
