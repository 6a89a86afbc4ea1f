// Painter: how a graphic adds its shapes, given in its object's own units, to the draw list.
#pragma once

#include <array>
#include <span>

#include "platform/graphics/draw_list.h"
#include "platform/ui/visual.h"

namespace kelvor {

class Gradient;

class Painter {
 public:
  // `uv.min` belongs to a rectangle's bottom left, and v runs downward.
  static constexpr Rect kWholePicture{{0, 1}, {1, 0}};

  struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
  };

  Painter(DrawList& list, const Node& node, const DrawState& state, const Gradient* gradient);

  const Rect& Area() const { return area_; }

  // What the following shapes show: a picture (none: plain colour) at so many units a pixel, or text.
  void Begin(const Sprite& picture, float unitsPerPixel = 1);
  void Begin(const std::shared_ptr<const TextRun>& text);

  void Box(const Rect& box, const Rect& uv, Color color);
  // Anticlockwise from the bottom left.
  void Quad(const std::array<Corner, 4>& corners);
  // The triangles between `hub` and each two neighbours of `rim`.
  void Fan(const Corner& hub, std::span<const Corner> rim);

 private:
  DrawCommand& NewCommand(float scale);
  Rgba8 Shade(Color color, Vec2 position) const;

  DrawList& list_;
  const Affine& toCanvas_;
  const Rect& area_;
  const DrawState& state_;
  const Gradient* gradient_;
};

}  // namespace kelvor
