// BoardGameProfile: one player in the match header: picture, name, score and turn indicator.
#pragma once

#include <string>

#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvor::DurvUI {

// Any part may be left out. The score and the indicator each sit in a holder: their object's parent.
class BoardGameProfile : public Component {
 public:
  Ref<Button> m_ProffileButton;
  Ref<Image> m_BorderImage, m_ProfileImage, m_IndicatorImage;
  Ref<Text> m_NameText, m_ScoreText;
  Sprite _defaultProfileSprite;
  bool m_IsLeftSide = true;

  Event<> OnProffileButtonClicked;

  void SetProfile(const Sprite& sprite, bool isDefault);
  void SetName(const std::string& name);
  void SetScore(const std::string& score);
  void ScoreSetActive(bool isActive);
  void IndicatorSetActive(bool isAcive);
  void SetBorderColor(Color color);
  // It only colours, whatever the flag.
  void SetIndicatorColor(Color color, bool isAcive);
  // Puts the name and the indicator on the side toward the middle of the screen.
  void IsLeftSide(bool isLeft);

 private:
  void OnWake() override;
};

}  // namespace kelvor::DurvUI
