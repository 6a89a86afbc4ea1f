// LobbySettingLogoutButton: makes the settings window's last button log in or log out, whichever is due.
#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/text.h"

namespace kelvor {

class LobbySettingLogoutButton : public Component {
 public:
  // Used only where there is no settings window.
  Ref<Button> m_Button;
  Ref<Text> m_ButtonText;

  void SettingPopShow(bool isShow);
  void ButtonClicked();

 private:
  void OnStart() override;
};

}  // namespace kelvor
