/*
 * Sets up the bar when the match starts: it relays the two buttons, fills in the player's side,
 * and passes the score and indicator flags to both player widgets. The remaining methods switch or
 * colour single parts and skip those that are not set. OnStart uses both player widgets without a
 * check, so they must be set by then.
 */
#include "boardkit/match/board_game_header.h"

#include "boardkit/optional_parts.h"
#include "lobby/backend/player_profile.h"
#include "platform/engine/core/log.h"

namespace kelvor::DurvUI {

using BackendProfile = IdentityAndSocial::PlayerProfile;

void BoardGameHeader::OnStart() {
  RelayClick(BackButton, this, OnBackButtonClicked, m_BackButtonEvent);
  RelayClick(SettingButton, this, OnSettingButtonClicked, m_SettingButtonEvent);

  // The parameter asks for the default look, so the flag goes in reversed: an active social
  // profile passes false.
  SetSocialProfile(!m_SocialProfileActive);
  // The handler is added only if the backend profile exists at this point, and it writes a log
  // line without touching the widget.
  if (const auto profile = BackendProfile::instance(); profile && m_SocialProfileActive)
    profile->OnProfileUpdated.Add(this, [](auto&, auto) { Log::Info("OnSocialProfileUpdated"); });

  for (const Ref<BoardGameProfile>& widget : {PlayerProfile, OpponentProfile}) {
    widget->ScoreSetActive(m_ScoreActive);
    widget->IndicatorSetActive(m_IndicatorActive);
  }
}

void BoardGameHeader::OnDestroy() { Log::Info("OnDestroy BoardGameHeader"); }

void BoardGameHeader::SetSocialProfile(bool isDefault) {
  const auto profile = BackendProfile::instance();
  if (profile) Log::Info("DisplayName  {}", profile->DisplayName);
  // Testing the pointer first lets the lines below read the profile whenever isKnown is true.
  const bool isKnown = profile && profile->IsProfileReady && !isDefault;
  // The profile is ready before its picture has come, and an image without one is a white box.
  const Sprite picture = isKnown ? profile->ProfilePicture : nullptr;
  // Picture and name fall back separately: a ready profile whose picture has not come shows its
  // own name beside the default picture.
  PlayerProfile->SetProfile(picture, !picture);
  PlayerProfile->SetName(isKnown ? profile->DisplayName : "You");
}

void BoardGameHeader::ProfileSetActive(bool isPlayerProfileActive, bool isOpponentProfileActive) {
  ShowIfSet(PlayerProfile, isPlayerProfileActive);
  ShowIfSet(OpponentProfile, isOpponentProfileActive);
}

void BoardGameHeader::ButtonSetActive(bool isBackButtonActive, bool isSettingButtonActive) {
  ShowIfSet(BackButton, isBackButtonActive);
  ShowIfSet(SettingButton, isSettingButtonActive);
}

void BoardGameHeader::BackgroudSetActive(bool isActive) { ShowIfSet(Background, isActive); }

void BoardGameHeader::SetBackgroundColor(Color color) {
  if (Background) Background->color = color;
}

}  // namespace kelvor::DurvUI
