// DrawList: one frame's picture as triangles, back to front. The toolkit fills it and a driver draws it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/values/geometry.h"
#include "platform/graphics/fonts.h"
#include "platform/graphics/picture.h"

namespace kelvor {

struct Rgba8 {
  std::uint8_t r, g, b, a;
  friend bool operator==(Rgba8, Rgba8) = default;
};

struct Vertex {
  Vec2 position;  // canvas units: (0, 0) in the centre, y up
  Rgba8 color;    // multiplies the picture; alpha not premultiplied
  Vec2 uv;        // (0, 0) is the top left of the picture or of the text run's box, (1, 1) the bottom right
  friend bool operator==(const Vertex&, const Vertex&) = default;
};

// Triangles that show a picture, a run of text (white, before the vertex colours) or, with neither, plain
// colour.
struct DrawCommand {
  Sprite picture;
  std::shared_ptr<const TextRun> text;
  // About how many canvas units a pixel of the picture, or a unit of the text, covers here.
  float scale = 1;
  Rect clip;
  int firstVertex = 0;
  int vertexCount = 0;
  // Every four vertices are a quad: bottom left, bottom right, top right, top left, before any turning. A
  // triangle repeats its last vertex.
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

// A ring wave that bends the finished picture around a point.
struct Ripple {
  Vec2 centre;          // canvas units
  float amplitude = 0;  // the largest shift, in canvas units; 0 means no ripple
  float wavelength = 160;
  float phase = 0;  // in waves
  friend bool operator==(const Ripple&, const Ripple&) = default;
};

struct DrawList {
  Vec2 canvasSize;
  std::vector<Vertex> vertices;
  std::vector<DrawCommand> commands;
  Ripple ripple;

  // Equal lists give the same picture.
  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace kelvor
