/*
 * Reduces mouse and touch to one pointer, held by whichever button or finger pressed, and passes
 * on keys, text and scrolling. Press, Move and Lift compare the sender with holder_ and convert
 * its place with ToCanvas. SetSizes must therefore run before events are translated, and again
 * when a size changes.
 */
#include "drivers/sdl/input_translator.h"

#include <algorithm>

namespace kelvor {
namespace {

using Kind = InputEvent::Kind;

void TranslateKey(const SDL_KeyboardEvent& key, Input& input) {
  const SDL_Keycode code = key.keysym.sym;
  // This stands before the test for repeats, so holding the key goes on deleting. The other keys
  // count once per press.
  if (code == SDLK_BACKSPACE && input.wantsText) input.Push({Kind::Backspace});
  if (key.repeat) return;
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) input.Push({Kind::Enter});
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) input.Push({Kind::Back});
  // While text is wanted, a space arrives as SDL_TEXTINPUT instead.
  if (code == SDLK_SPACE && !input.wantsText) input.Push({Kind::Space});
}

}  // namespace

void InputTranslator::SetSizes(SDL_Point windowSize, Vec2 canvasSize) {
  // A size of 0 would make ToCanvas divide by zero.
  windowSize_ = Vec2(std::max(windowSize.x, 1), std::max(windowSize.y, 1));
  canvasSize_ = canvasSize;
}

void InputTranslator::Translate(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Press(kMouse, Vec2(event.button.x, event.button.y), input);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Lift(kMouse, Vec2(event.button.x, event.button.y), input);
      break;
    case SDL_MOUSEMOTION:
      return Move(kMouse, Vec2(event.motion.x, event.motion.y), input);
    case SDL_FINGERDOWN:
      return Press(event.tfinger.fingerId, PointOf(event.tfinger), input);
    case SDL_FINGERUP:
      return Lift(event.tfinger.fingerId, PointOf(event.tfinger), input);
    case SDL_FINGERMOTION:
      // Without a holder, a mouse still hovers, but a finger left over from an earlier press must
      // not move the pointer.
      if (holder_) Move(event.tfinger.fingerId, PointOf(event.tfinger), input);
      break;
    case SDL_MOUSEWHEEL:
      return input.Push(
          {Kind::Scroll, ToCanvas(Vec2(event.wheel.mouseX, event.wheel.mouseY)), event.wheel.preciseY});
    case SDL_TEXTINPUT:
      if (input.wantsText) input.Push({.kind = Kind::Text, .text = event.text.text});
      break;
    case SDL_KEYDOWN:
      return TranslateKey(event.key, input);
  }
}

void InputTranslator::Release(Input& input) {
  if (holder_) input.Push({Kind::PointerUp, pointer_});
  holder_.reset();
}

void InputTranslator::Press(Holder holder, Vec2 windowPoint, Input& input) {
  if (holder_ && !input.multiTouchEnabled) return;
  // Ends the earlier press at its last place before pointer_ changes, so each PointerDown has its
  // PointerUp.
  Release(input);
  holder_ = holder;
  pointer_ = ToCanvas(windowPoint);
  input.Push({Kind::PointerDown, pointer_});
}

void InputTranslator::Move(Holder holder, Vec2 windowPoint, Input& input) {
  if (holder_ && holder_ != holder) return;
  pointer_ = ToCanvas(windowPoint);
  input.Push({Kind::PointerMove, pointer_});
}

void InputTranslator::Lift(Holder holder, Vec2 windowPoint, Input& input) {
  // This also ignores a finger whose press was already taken over or released.
  if (holder_ != holder) return;
  pointer_ = ToCanvas(windowPoint);
  Release(input);
}

Vec2 InputTranslator::ToCanvas(Vec2 windowPoint) const {
  // The larger ratio matches the letterboxed picture. For a canvas of 1280 by 720 in a window of
  // 1000 by 1000 it is 1.28, so (1000, 500) becomes (640, 0). Points on the bars land outside the
  // canvas.
  const float unitsPerPoint = std::max(canvasSize_.x / windowSize_.x, canvasSize_.y / windowSize_.y);
  return (windowPoint - windowSize_ / 2) * Vec2(unitsPerPoint, -unitsPerPoint);
}

}  // namespace kelvor
