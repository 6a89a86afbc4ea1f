// EmojiPanel: the pop-up from which the local player sends an emoji.
#pragma once

#include "platform/ui/controls/button.h"

namespace kelvor::MORLAK_KIT {

class EmojiPanel : public Component {
 public:
  Ref<Node> m_Panel;
  Ref<Button> m_BtnAngry, m_BtnCry, m_BtnLaugh, m_BtnWink;

  // Closes the pop-up if it is open.
  void ShowPanel();
  void HidePanel();

 private:
  void OnStart() override;
  void OnDestroy() override;

  void Send(const char* emoji);

  bool isShown = false;
  Tween scaling_;
};

}  // namespace kelvor::MORLAK_KIT
