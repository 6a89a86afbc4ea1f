// ToastNotification: the one-line message strip that slides in, waits and slides back.
#pragma once

#include <string>

#include "platform/engine/single_instance.h"
#include "platform/ui/text.h"

namespace kelvor::DurvKit::Utility {

class ToastNotification : public Component, public SingleInstance<ToastNotification> {
 public:
  float m_AnimationDuration = 0.25f;
  float m_ShowDuration = 1;
  // A sibling of the strip.
  Ref<Node> m_TargetPoint;
  Ref<Text> m_Text;

  // Cuts a message on display short. A negative duration means m_ShowDuration.
  void Show(std::string text, bool autoHide = true, float duration = -1);
  void Hide();

 private:
  void OnWake() override;

  Vec2 _initialPos;
  Tween _showSeq;
  Tween _hideSeq;
};

}  // namespace kelvor::DurvKit::Utility

namespace kelvor {

// Shows a toast that hides by itself, if there is a toast. A negative time means the default.
inline void ShowToast(std::string text, float seconds = -1) {
  if (const auto toast = DurvKit::Utility::ToastNotification::instance())
    toast->Show(std::move(text), true, seconds);
}

}  // namespace kelvor
