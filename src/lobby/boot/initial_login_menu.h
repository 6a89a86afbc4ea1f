// InitialLoginMenu: the boot screen's login button and error line, for the backend sign-in. The boot hides
// it.
#pragma once

#include <string>

#include "platform/ui/controls/button.h"
#include "platform/ui/text.h"

namespace kelvor::IdentityAndSocial {

class InitialLoginMenu : public Component {
 public:
  Ref<Button> m_LoginWithFacebookButton;
  Ref<Text> m_ErrorText;
  Ref<Node> m_Panel;

  void Show() { m_Panel->SetActive(true); }
  void Hide();
  // The menu has no guest button, so the guest action is bound nowhere.
  void AddButtonListeners(Action login, const Action& guest);
  void SetErrorMessage(std::string text) { m_ErrorText->SetText(std::move(text)); }
};

}  // namespace kelvor::IdentityAndSocial
