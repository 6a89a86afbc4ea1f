/*
 * Edits one line of text from keyboard input. Keyboard holds the single focused field and passes
 * it each key as a new SetText, which cleans, shortens and announces the text.
 */
#include "platform/ui/controls/text_field.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/host/input.h"
#include "platform/engine/time/clock.h"
#include "platform/ui/text.h"
#include "platform/ui/text/utf8.h"

namespace kelvor {

// Hands the keys to the field that has the focus.
class Keyboard : public Service, public AppState {
 public:
  Ref<TextField> focus;

 private:
  void OnInput(const InputEvent& event) override {
    if (!focus) return;
    const std::string text = focus->GetText();
    using enum InputEvent::Kind;
    if (event.kind == Text) focus->SetText(text + event.text);
    if (event.kind == Backspace) focus->SetText(utf8::FirstCharacters(text, utf8::CharacterCount(text) - 1));
    if (event.kind == Enter) focus->OnSubmit.Raise(text);
  }
  // The reference empties when its field is gone, so the request for text input ends with it.
  void OnFrameEnd() override { Use<Input>().wantsText = static_cast<bool>(focus); }
};

void TextField::SetText(std::string_view text) {
  std::string line(utf8::FirstCharacters(utf8::Clean(text), characterLimit));
  std::ranges::replace(line, '\n', ' ');
  if (std::exchange(text_, line) == line) return;
  Show();
  // Raises the local copy, which stays the same if a listener sets the text again.
  OnValueChanged.Raise(line);
}

void TextField::Focus() { Use<Keyboard>().focus = this; }

void TextField::Blur() {
  // Without the check, disabling one field would take the keyboard from another.
  if (HasFocus()) Use<Keyboard>().focus = nullptr;
}

bool TextField::HasFocus() const { return Use<Keyboard>().focus == this; }

void TextField::Show() {
  label->SetText(text_);
  if (placeholder) placeholder->SetActive(text_.empty());
  if (!caret) return;
  // Shown for the first 0.6 of each second, in real time, so it blinks even when the game clock is
  // stopped.
  caret->SetActive(HasFocus() && std::fmod(Use<Clock>().RealTime(), 1.0) < 0.6);
  if (caret->IsActive()) {
    const float width = label->ShownSize().x;
    // A text 80 wide centred in a label of 200, with a caret 2 wide, gives 60 + 80 + 2 = 142.
    caret->At((label->node().Size().x - width) * label->style.align.x + width + caret->Size().x, 0);
  }
}

}  // namespace kelvor
