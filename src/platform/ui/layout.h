// Components that place objects.
#pragma once

#include "platform/engine/scene/node.h"

namespace kelvor {

// Stretches its object over its parent, less the part of the screen that a banner has taken.
class SafeArea : public Component {
  void OnWake() override;
  void Fit();
};

// Lines its active children up around its centre, top to bottom or left to right, and closes any gaps.
class Stack : public Component {
 public:
  enum class Axis { Column, Row };

  explicit Stack(Axis axis = Axis::Column, float spacing = 0) : axis(axis), spacing(spacing) {}

  Axis axis;
  float spacing;
  // Makes its own object as long as its children, as a scroll view's content should be.
  bool fitsContent = false;

  // It also does this by itself in every frame.
  void Arrange();

 private:
  void OnEnable() override { Arrange(); }
  void OnUpdate() override { Arrange(); }
};

}  // namespace kelvor
