// What the player does, as the host reports it. Reached as Use<Input>().
#pragma once

#include <string>
#include <vector>

#include "platform/engine/values/geometry.h"

namespace kelvor {

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Scroll, Text, Backspace, Enter, Back, Space };

  Kind kind;
  Vec2 position;     // pointer events and Scroll: in canvas units
  float scroll = 0;  // notches of the wheel, positive away from the player
  std::string text;  // UTF-8
};

// There is one pointer: the mouse or the first finger.
class Input {
 public:
  // For the host. The event is handled at the start of the next frame.
  void Push(InputEvent event) { queue_.push_back(std::move(event)); }

  Vec2 PointerCanvasPosition() const { return pointer_; }
  // In world units.
  Vec2 PointerPosition() const;
  bool IsPointerDown() const { return pointerDown_; }
  // True during the frame in which the back key went down, unless a BackKeyShield shows.
  bool BackPressed() const { return backPressed_ && backKeyShields_ == 0; }
  // The same for the space bar, unless a text field has the keyboard.
  bool SpacePressed() const { return spacePressed_; }
  // For a screen that covers the app: nobody else sees this frame's back key.
  void ConsumeBack() { backPressed_ = false; }

  // Whether a second finger takes the pointer over from the first; while off, further fingers are ignored.
  bool multiTouchEnabled = true;
  // Set while a text field has the keyboard, so that the host can offer one.
  bool wantsText = false;

 private:
  friend class BackKeyShield;
  friend class Engine;
  std::vector<InputEvent> BeginFrame();
  void Apply(const InputEvent& event);

  std::vector<InputEvent> queue_;
  Vec2 pointer_;
  int backKeyShields_ = 0;
  bool pointerDown_ = false;
  bool backPressed_ = false;
  bool spacePressed_ = false;
};

}  // namespace kelvor
