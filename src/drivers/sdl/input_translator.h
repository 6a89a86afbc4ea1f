// InputTranslator: turns SDL's mouse, touch and keyboard events into the engine's, with its single pointer.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/engine/host/input.h"

namespace kelvor {

class InputTranslator {
 public:
  // `windowSize` is in the units of mouse events, which on a dense display are not pixels.
  void SetSizes(SDL_Point windowSize, Vec2 canvasSize);
  void Translate(const SDL_Event& event, Input& input);
  // Ends a press whose release will never be reported.
  void Release(Input& input);

 private:
  // A finger's id, or kMouse.
  using Holder = SDL_FingerID;
  static constexpr Holder kMouse = SDL_MIN_SINT64;

  void Press(Holder holder, Vec2 windowPoint, Input& input);
  void Move(Holder holder, Vec2 windowPoint, Input& input);
  void Lift(Holder holder, Vec2 windowPoint, Input& input);
  Vec2 PointOf(const SDL_TouchFingerEvent& touch) const { return windowSize_ * Vec2(touch.x, touch.y); }
  Vec2 ToCanvas(Vec2 windowPoint) const;

  Vec2 windowSize_{1, 1};
  Vec2 canvasSize_{1, 1};
  Vec2 pointer_;
  std::optional<Holder> holder_;
};

}  // namespace kelvor
