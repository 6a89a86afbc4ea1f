// TextField: one line that the player types into. A tap gives it the keyboard.
#pragma once

#include <string>

#include "platform/ui/pointer_target.h"

namespace kelvor {

class Text;

class TextField : public PointerTarget {
 public:
  Ref<Text> label;
  // Optional: shown while the field is empty, and a left-anchored child of the label that blinks after the
  // text.
  Ref<Node> placeholder;
  Ref<Node> caret;
  int characterLimit = 64;
  Event<const std::string&> OnValueChanged;
  // The enter key.
  Event<const std::string&> OnSubmit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);

  void Focus();
  void Blur();
  bool HasFocus() const;

 private:
  friend class Keyboard;

  void OnEnable() override { Show(); }
  void OnDisable() override { Blur(); }
  void OnUpdate() override { Show(); }
  void Pressed(PointerData) override { Focus(); }
  void Show();

  std::string text_;
};

}  // namespace kelvor
