/*
 * Paints a batch of quads with one texture, or none, by the cheapest SDL call that shows each one
 * properly. A Painter reads the viewport and texture size once for the batch. It tries a quad as a
 * filled or copied rectangle, and otherwise splits it into two triangles. Those are halved until
 * their edges are short enough for SDL's integer arithmetic, and only then rounded to whole
 * pixels.
 */
#include "drivers/sdl/drawing/software_quads.h"

#include <algorithm>
#include <cmath>

#include "drivers/sdl/drawing/texture_cache.h"

namespace kelvor {
namespace {

// SDL multiplies eight times a triangle's area by a texture coordinate, in an int.
constexpr float kLongestEdge = 360;
// Eight times the area is four times an edge by its height, and the height is no more than the
// longest edge. That gives at most 4 * 360 * 360 * 4096 = 2123366400, just within an int.
static_assert(4.0 * kLongestEdge * kLongestEdge * TextureCache::kLongestSide < SDL_MAX_SINT32);
// A stretched copy goes through a buffer of its full size, whatever part of it shows.
constexpr float kLargestCopyInViewports = 1.5f;

// Halves go up on both sides of zero, so -0.5 gives 0. RoundOff does the same, which lets
// rectangles and triangles meet.
int Round(float value) { return static_cast<int>(std::floor(value + 0.5f)); }

SDL_Rect RectBetween(SDL_FPoint from, SDL_FPoint to) {
  return {Round(from.x), Round(from.y), Round(to.x) - Round(from.x), Round(to.y) - Round(from.y)};
}

// The comparisons are exact, and a mirrored quad fails them too. The member pointer selects
// whether positions or texture coordinates are tested.
bool IsUpright(const Quad& quad, SDL_FPoint SDL_Vertex::*point) {
  const SDL_FPoint first = quad[kTopLeft].*point, last = quad[kBottomRight].*point;
  const SDL_FPoint below = quad[kBottomLeft].*point, beside = quad[kTopRight].*point;
  return first.x <= last.x && first.y <= last.y && below.x == first.x && below.y == last.y &&
         beside.x == last.x && beside.y == first.y;
}

bool HasOneColour(const Quad& quad) {
  return std::ranges::all_of(quad, [&](const SDL_Vertex& vertex) {
    return SDL_memcmp(&vertex.color, &quad[0].color, sizeof vertex.color) == 0;
  });
}

float SquaredDistance(const SDL_Vertex& a, const SDL_Vertex& b) {
  const float x = a.position.x - b.position.x, y = a.position.y - b.position.y;
  return x * x + y * y;
}

// Swapping the two ends gives the same result, so triangles on both sides of an edge cut it at the
// same point.
SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  const auto point = [](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{(p.x + q.x) / 2, (p.y + q.y) / 2}; };
  const auto channel = [](Uint8 p, Uint8 q) { return static_cast<Uint8>((p + q + 1) / 2); };
  return {point(a.position, b.position),
          {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
           channel(a.color.a, b.color.a)},
          point(a.tex_coord, b.tex_coord)};
}

class Painter {
 public:
  Painter(SDL_Renderer& renderer, SDL_Texture* texture) : renderer_(&renderer), texture_(texture) {
    SDL_RenderGetViewport(renderer_, &viewport_);
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &textureSize_.x, &textureSize_.y);
  }

  void Draw(const Quad& quad) {
    if (DrawAsRectangle(quad)) return;
    DrawTriangle({quad[0], quad[1], quad[2]});
    DrawTriangle({quad[0], quad[2], quad[3]});
  }

 private:
  // Much quicker than triangles, and the only way to have the picture filtered.
  bool DrawAsRectangle(const Quad& quad) {
    if (!IsUpright(quad, &SDL_Vertex::position) || !HasOneColour(quad)) return false;
    const SDL_Rect to = RectBetween(quad[kTopLeft].position, quad[kBottomRight].position);
    if (SDL_RectEmpty(&to)) return true;
    const SDL_Color colour = quad[0].color;
    if (!texture_) {
      SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
      SDL_RenderFillRect(renderer_, &to);
      return true;
    }
    if (!IsUpright(quad, &SDL_Vertex::tex_coord) ||
        static_cast<float>(to.w) * to.h > kLargestCopyInViewports * viewport_.w * viewport_.h) {
      return false;
    }
    SDL_Rect from = RectBetween(Texel(quad[kTopLeft]), Texel(quad[kBottomRight]));
    // The source needs at least one texel inside the texture. At 64 texels wide, a quad with u = 1
    // at both ends would start at 64 with width 0; it reads texel 63 instead.
    from = {std::min(from.x, textureSize_.x - 1), std::min(from.y, textureSize_.y - 1), std::max(from.w, 1),
            std::max(from.h, 1)};
    SDL_SetTextureColorMod(texture_, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture_, colour.a);
    SDL_RenderCopy(renderer_, texture_, &from, &to);
    return true;
  }

  // Whether an edge is halved depends on that edge alone, so neighbours agree and leave no cracks.
  void DrawTriangle(std::array<SDL_Vertex, 3> corners) {
    auto& [a, b, c] = corners;
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x});
    const auto [top, bottom] = std::minmax({a.position.y, b.position.y, c.position.y});
    // Each half is tested again, so the parts of a huge triangle that lie outside the viewport are
    // not cut any further.
    if (right < 0 || bottom < 0 || left > viewport_.w || top > viewport_.h) return;

    // Turns the corners until a and b span the longest edge, which takes two turns at most. The
    // names refer to the array's elements and so follow the rotation.
    while (SquaredDistance(a, b) < std::max(SquaredDistance(b, c), SquaredDistance(c, a))) {
      std::rotate(corners.begin(), corners.begin() + 1, corners.end());
    }
    if (SquaredDistance(a, b) > kLongestEdge * kLongestEdge) {
      const SDL_Vertex middle = Midpoint(a, b);
      DrawTriangle({a, middle, c});
      DrawTriangle({middle, b, c});
      return;
    }
    // Rounding waits until the cutting is done, so that midpoints come from exact corners.
    for (SDL_Vertex& corner : corners) RoundOff(corner);
    SDL_RenderGeometry(renderer_, texture_, corners.data(), 3, nullptr, 0);
  }

  void RoundOff(SDL_Vertex& vertex) const {
    vertex.position = {std::floor(vertex.position.x + 0.5f), std::floor(vertex.position.y + 0.5f)};
    if (!texture_) return;
    // SDL cuts texel positions down, and half a texel turns that into rounding: 9.6 becomes 10.1
    // and reads texel 10, not 9.
    vertex.tex_coord = {std::min(vertex.tex_coord.x + 0.5f / textureSize_.x, 1.f),
                        std::min(vertex.tex_coord.y + 0.5f / textureSize_.y, 1.f)};
  }

  SDL_FPoint Texel(const SDL_Vertex& vertex) const {
    return {vertex.tex_coord.x * textureSize_.x, vertex.tex_coord.y * textureSize_.y};
  }

  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  SDL_Rect viewport_{};
  SDL_Point textureSize_{};
};

}  // namespace

void DrawSoftwareQuads(SDL_Renderer& renderer, SDL_Texture* texture, std::span<const Quad> quads) {
  Painter painter(renderer, texture);
  for (const Quad& quad : quads) painter.Draw(quad);
}

}  // namespace kelvor
