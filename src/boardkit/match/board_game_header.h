// BoardGameHeader: the bar over a match, with both players and a back and a setting button.
#pragma once

#include "boardkit/match/board_game_profile.h"
#include "platform/engine/core/single_instance.h"

namespace kelvor::DurvUI {

class BoardGameHeader : public Component, public SingleInstance<BoardGameHeader> {
 public:
  Ref<BoardGameProfile> PlayerProfile, OpponentProfile;
  // These three may be left out.
  Ref<Button> BackButton, SettingButton;
  Ref<Image> Background;
  bool m_ScoreActive = true;
  bool m_IndicatorActive = true;
  bool m_SocialProfileActive = true;

  // A click raises the event for code, and then the scene's.
  Event<> OnBackButtonClicked, OnSettingButtonClicked;
  Event<> m_BackButtonEvent, m_SettingButtonEvent;

  // The player as the backend profile has them now, or else "You". A later change of the profile is not
  // shown.
  void SetSocialProfile(bool isDefault);
  void ProfileSetActive(bool isActive) { ProfileSetActive(isActive, isActive); }
  void ProfileSetActive(bool isPlayerProfileActive, bool isOpponentProfileActive);
  void ButtonSetActive(bool isActive) { ButtonSetActive(isActive, isActive); }
  void ButtonSetActive(bool isBackButtonActive, bool isSettingButtonActive);
  void BackgroudSetActive(bool isActive);
  void SetBackgroundColor(Color color);

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace kelvor::DurvUI
