/*
 * Places objects from their sizes: one component refits its object whenever the screen changes,
 * the other lines up children in every frame. Arrange goes over the same active children twice,
 * first to measure and then to place them.
 */
#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/engine/host/screen.h"

namespace kelvor {

void SafeArea::OnWake() {
  Use<Screen>().OnChanged.Add(this, [this] { Fit(); });
  Fit();
}

void SafeArea::Fit() {
  const Insets insets = Use<Screen>().SafeInsets();
  node().Stretched(0, insets.top, 0, insets.bottom);
}

void Stack::Arrange() {
  float Vec2::*const along = axis == Axis::Row ? &Vec2::x : &Vec2::y;
  const float direction = axis == Axis::Row ? 1 : -1;
  const auto eachShown = [&](auto function) {
    for (int i = 0; i < node().ChildCount(); ++i) {
      if (node().ChildAt(i).IsActive()) function(node().ChildAt(i));
    }
  };

  // Begins one spacing short, since each child adds one: three children of 100 with spacing 10
  // make 320. With no children it stays negative, hence the limit at 0 below.
  float length = -spacing;
  eachShown([&](const Node& child) { length += child.Size().*along + spacing; });
  if (fitsContent) {
    Vec2 size = node().SizeDelta();
    size.*along += std::max(length, 0.f) - node().Size().*along;
    node().SetSizeDelta(size);
  }

  float used = -length / 2;
  eachShown([&](Node& child) {
    const float extent = child.Size().*along;
    Vec2 position = child.LocalPosition();
    // Aligns the middle of the child's rectangle, not its origin, so an origin off the centre does
    // no harm.
    position.*along = node().LocalRect().Centre().*along + direction * (used + extent / 2) -
                      child.LocalRect().Centre().*along;
    child.SetLocalPosition(position);
    used += extent + spacing;
  });
}

}  // namespace kelvor
