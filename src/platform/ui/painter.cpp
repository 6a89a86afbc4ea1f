/*
 * Turns shapes into canvas vertices with their final colours and groups them into draw commands.
 * Begin has to come before the first shape, because shapes add their vertex count to the last
 * command in the list. The painter holds references to the list, the node's transform and
 * rectangle, and the state, so all of them must outlive it.
 */
#include "platform/ui/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/effects/gradient.h"

namespace kelvor {
namespace {

std::uint8_t ToByte(float channel) {
  // Adding a half rounds to the nearest step: 0.5 becomes 128.
  return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

}  // namespace

Painter::Painter(DrawList& list, const Node& node, const DrawState& state, const Gradient* gradient)
    : list_(list), toCanvas_(node.ToCanvas()), area_(node.LocalRect()), state_(state), gradient_(gradient) {}

void Painter::Begin(const Sprite& picture, float unitsPerPixel) {
  NewCommand(unitsPerPixel).picture = picture;
}

void Painter::Begin(const std::shared_ptr<const TextRun>& text) { NewCommand(1).text = text; }

DrawCommand& Painter::NewCommand(float scale) {
  DrawCommand& command = list_.commands.emplace_back();
  // Under uneven scaling the longer axis counts: 2 units a pixel on axes of 1 and 1.5 give 3.
  command.scale = scale * std::max(toCanvas_.xAxis.Length(), toCanvas_.yAxis.Length());
  command.clip = state_.clip;
  command.firstVertex = static_cast<int>(list_.vertices.size());
  return command;
}

Rgba8 Painter::Shade(Color color, Vec2 position) const {
  if (gradient_) color = color * gradient_->At(area_, position);
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * state_.alpha)};
}

void Painter::Box(const Rect& box, const Rect& uv, Color color) {
  // Without a gradient the position has no effect, so one colour serves all four corners.
  const Rgba8 flat = Shade(color, box.min);
  const auto add = [&](Vec2 position, Vec2 at) {
    list_.vertices.push_back({toCanvas_.Apply(position), gradient_ ? Shade(color, position) : flat, at});
  };
  add(box.min, uv.min);
  add({box.max.x, box.min.y}, {uv.max.x, uv.min.y});
  add(box.max, uv.max);
  add({box.min.x, box.max.y}, {uv.min.x, uv.max.y});
  list_.commands.back().vertexCount += 4;
}

void Painter::Quad(const std::array<Corner, 4>& corners) {
  for (const Corner& corner : corners) {
    list_.vertices.push_back(
        {toCanvas_.Apply(corner.position), Shade(corner.color, corner.position), corner.uv});
  }
  list_.commands.back().vertexCount += 4;
}

// Each quad covers two triangles, so the loop goes two points at a time. With four rim points the
// second quad has no third point to reach and repeats the last one, which makes its second
// triangle empty.
void Painter::Fan(const Corner& hub, std::span<const Corner> rim) {
  for (std::size_t i = 0; i + 1 < rim.size(); i += 2) {
    Quad({hub, rim[i], rim[i + 1], rim[std::min(i + 2, rim.size() - 1)]});
  }
}

}  // namespace kelvor
