// ToastNotification: the one-line message strip that slides in, waits and slides back.
#pragma once

#include <string>

#include "platform/engine/core/single_instance.h"
#include "platform/ui/text.h"

namespace kelvor {

// The motion that every kind of toast shares.
class ToastStrip : public Component {
 public:
  float m_AnimationDuration = 0.25f;
  float m_ShowDuration = 1;
  // A sibling of the strip.
  Ref<Node> m_TargetPoint;
  Ref<Text> m_Text;

  void Hide();

 protected:
  // `restingText` replaces a message that has slid away.
  explicit ToastStrip(const char* restingText) : restingText_(restingText) {}

  void OnWake() override { _initialPos = node().AnchoredPosition(); }
  void SlideIn(std::string text, bool autoHide, float duration);

 private:
  const char* restingText_;
  Vec2 _initialPos;
  Tween _showSeq;
  Tween _hideSeq;
};

}  // namespace kelvor

namespace kelvor::DurvKit::Utility {

class ToastNotification : public ToastStrip, public SingleInstance<ToastNotification> {
 public:
  ToastNotification() : ToastStrip("Toast Notification") {}

  // Cuts a message on display short. A negative duration means m_ShowDuration.
  void Show(std::string text, bool autoHide = true, float duration = -1) {
    SlideIn(std::move(text), autoHide, duration);
  }

 private:
  void OnWake() override {
    ToastStrip::OnWake();
    BecomeInstance();
  }
};

}  // namespace kelvor::DurvKit::Utility

namespace kelvor {

// Shows a toast that hides by itself, if there is a toast. A negative time means the default.
inline void ShowToast(std::string text, float seconds = -1) {
  if (const auto toast = DurvKit::Utility::ToastNotification::instance())
    toast->Show(std::move(text), true, seconds);
}

}  // namespace kelvor
