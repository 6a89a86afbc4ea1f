/*
 * Draws a list by clearing the output, fitting the canvas into it and turning one command after
 * another into a clipped batch of screen quads. Draw sets viewport_ and pixelsPerUnit_ before
 * anything else is converted, because ToPixels depends on both. Quads gather in quads_ and leave
 * through SubmitQuads, which picks SDL_RenderGeometry or the software path and then empties the
 * vector. With a ripple, the commands go into a texture first, and a distorted grid of that
 * texture is drawn to the output.
 */
#include "drivers/sdl/drawing/list_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drivers/sdl/drawing/software_quads.h"

namespace kelvor {
namespace {

constexpr float kRippleCellUnits = 24;
// A vertex further out than this, or not a number, is a fault upstream and is not drawn.
constexpr float kFarthestPixel = 1e6f;

Vec2 ToVec(SDL_FPoint point) { return {point.x, point.y}; }
SDL_FPoint ToPoint(Vec2 vector) { return {vector.x, vector.y}; }
float Fraction(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

bool IsDrawable(const Quad& quad) {
  return std::ranges::any_of(quad, [](const SDL_Vertex& vertex) { return vertex.color.a > 0; }) &&
         std::ranges::all_of(quad, [](const SDL_Vertex& vertex) {
           // These comparisons are false for a NaN, so one such vertex drops the whole quad.
           return std::abs(vertex.position.x) < kFarthestPixel &&
                  std::abs(vertex.position.y) < kFarthestPixel;
         });
}

// Turns coordinates in a run's box into those of its texture. Where the quad reaches an edge of the box it
// grows by the texture's margin, so that overhanging letters stay whole.
void FitToText(Quad& quad, const Texture& text) {
  const auto texelOf = [&](const SDL_Vertex& vertex) {
    return text.boxCorner + ToVec(vertex.tex_coord) * text.boxSize;
  };
  const Vec2 span = texelOf(quad[kBottomRight]) - texelOf(quad[kTopLeft]);
  // An empty or mirrored span gives no usable screen step per texel and could divide by zero; such
  // a quad keeps its positions.
  const bool canGrow = span.x > 0 && span.y > 0;
  const Vec2 corner = ToVec(quad[kTopLeft].position);
  const Vec2 across = canGrow ? (ToVec(quad[kTopRight].position) - corner) / span.x : Vec2();
  const Vec2 down = canGrow ? (ToVec(quad[kBottomLeft].position) - corner) / span.y : Vec2();
  // With a box 100 wide that starts at texel 3 of a texture 106 wide, a u of 0 moves from texel 3
  // to 0 and a u of 1 from 103 to 106. The corners move by as many texels, so the letters keep
  // their size.
  const auto grown = [&](float uv, float texel, float size) {
    return canGrow && (uv == 0 || uv == 1) ? uv * size : std::min(texel, size);
  };
  for (SDL_Vertex& vertex : quad) {
    const Vec2 from = texelOf(vertex);
    const Vec2 to(grown(vertex.tex_coord.x, from.x, text.size.x),
                  grown(vertex.tex_coord.y, from.y, text.size.y));
    vertex.position = ToPoint(ToVec(vertex.position) + across * (to.x - from.x) + down * (to.y - from.y));
    vertex.tex_coord = {to.x / text.size.x, to.y / text.size.y};
  }
}

// Text that shows upright in the size of its texture is put on whole pixels, where filtering cannot blur it.
void SnapToPixels(Quad& quad, Vec2 textureSize) {
  const Vec2 corner = ToVec(quad[kTopLeft].position);
  const auto offsetOf = [&](const SDL_Vertex& vertex) { return ToVec(vertex.tex_coord) * textureSize; };
  for (const SDL_Vertex& vertex : quad) {
    // All corners are checked before one is moved. Text that is clearly turned or scaled fails
    // here and stays where it is.
    if (Distance(ToVec(vertex.position), corner + offsetOf(vertex)) > 0.75f) return;
  }
  for (SDL_Vertex& vertex : quad) {
    vertex.position = ToPoint(Vec2(std::round(corner.x), std::round(corner.y)) + offsetOf(vertex));
  }
}

// The shift runs along the line from the centre. With amplitude 8, wavelength 100, phase 0 and a
// point 25 away, waves is 0.25, strength 4 and the sine 1, so the point moves 4 units outward.
// Draw makes sure that the wavelength is above 0.
Vec2 ShiftAt(const Ripple& ripple, Vec2 point) {
  const Vec2 outward = point - ripple.centre;
  const float distance = outward.Length();
  if (distance == 0) return {};
  const float waves = distance / ripple.wavelength;
  // The shift has no direction at the centre, so it fades in over the first half wave.
  const float strength = ripple.amplitude * std::min(2 * waves, 1.f);
  return outward * (strength * std::sin(2 * std::numbers::pi_v<float> * (waves - ripple.phase)) / distance);
}

}  // namespace

// The smaller ratio makes both sides fit: a canvas of 1280 by 720 in an area of 1000 by 1000
// becomes 1000 by 563 at (0, 218). Neither side falls below 1, and the canvas must not be empty.
SDL_Rect Letterbox(Vec2 canvasSize, int width, int height) {
  const Vec2 size = canvasSize * std::min(width / canvasSize.x, height / canvasSize.y);
  const int w = std::max<int>(1, std::lround(size.x)), h = std::max<int>(1, std::lround(size.y));
  return {(width - w) / 2, (height - h) / 2, w, h};
}

ListRenderer::ListRenderer(SDL_Renderer& renderer, SdlFonts& fonts)
    : renderer_(renderer), textures_(renderer, fonts) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  isSoftware_ = info.flags & SDL_RENDERER_SOFTWARE;
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
}

void ListRenderer::Draw(const DrawList& list) {
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  SDL_RenderClear(&renderer_);
  // Written this way round, the test turns away a NaN as well.
  if (!(list.canvasSize.x > 0 && list.canvasSize.y > 0)) return;

  int width = 0, height = 0;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  viewport_ = Letterbox(list.canvasSize, width, height);
  pixelsPerUnit_ = {viewport_.w / list.canvasSize.x, viewport_.h / list.canvasSize.y};
  SDL_RenderSetViewport(&renderer_, &viewport_);

  // TargetRippleTexture comes last because it redirects the drawing when it succeeds. If it fails,
  // the commands go straight to the output, without the ripple.
  const bool ripples = list.ripple.amplitude != 0 && list.ripple.wavelength > 0 && TargetRippleTexture();
  DrawCommands(list);
  if (ripples) {
    SDL_SetRenderTarget(&renderer_, nullptr);
    DrawRippleTexture(list.ripple);
  } else {
    rippleTexture_.reset();
  }
  textures_.EndFrame();
}

// The canvas has its origin in the middle and y up. With 1280 by 720 units at half a pixel each,
// (-640, 360) becomes (0, 0). The result counts from the viewport's corner, so it suits the output
// and the ripple texture alike.
SDL_FPoint ListRenderer::ToPixels(Vec2 canvasPoint) const {
  return {viewport_.w / 2.f + canvasPoint.x * pixelsPerUnit_.x,
          viewport_.h / 2.f - canvasPoint.y * pixelsPerUnit_.y};
}

void ListRenderer::DrawCommands(const DrawList& list) {
  const Rect canvas{list.canvasSize * -0.5f, list.canvasSize * 0.5f};
  for (const DrawCommand& command : list.commands) {
    if (!command.clip.Overlaps(canvas)) continue;
    const Rect shown = command.clip.Intersection(canvas);
    const SDL_FPoint from = ToPixels({shown.min.x, shown.max.y}), to = ToPixels({shown.max.x, shown.min.y});
    // The size is taken between rounded edges so that adjoining clips meet: 0 to 10.4 and 10.4 to
    // 20.8 get widths 10 and 11.
    const int left = std::lround(from.x), top = std::lround(from.y);
    const SDL_Rect clip{left, top, static_cast<int>(std::lround(to.x)) - left,
                        static_cast<int>(std::lround(to.y)) - top};
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(&renderer_, &clip);
    DrawOne(command, list.vertices.data() + command.firstVertex);
  }
  SDL_RenderSetClipRect(&renderer_, nullptr);
}

void ListRenderer::DrawOne(const DrawCommand& command, const Vertex* vertices) {
  const float scale = std::abs(command.scale) * pixelsPerUnit_.y;
  const Texture* texture = command.text      ? &textures_.Of(*command.text, scale)
                           : command.picture ? &textures_.Of(command.picture, scale)
                                             : nullptr;
  // SubmitQuads takes a null texture for a plain colour, so a picture that failed to load would
  // show as a filled box.
  if (texture && !texture->handle) return;

  for (int first = 0; first + 4 <= command.vertexCount; first += 4) {
    Quad quad;
    for (int i = 0; i < 4; ++i) {
      const auto& [position, color, uv] = vertices[first + i];
      quad[i] = {ToPixels(position), {color.r, color.g, color.b, color.a}, {Fraction(uv.x), Fraction(uv.y)}};
    }
    if (command.text) {
      // This has to come first: it turns coordinates in the run's box into those of the texture,
      // which SnapToPixels expects.
      FitToText(quad, *texture);
      SnapToPixels(quad, texture->size);
    }
    if (IsDrawable(quad)) quads_.push_back(quad);
  }
  SubmitQuads(texture ? texture->handle.get() : nullptr);
}

bool ListRenderer::TargetRippleTexture() {
  int width = 0, height = 0;
  if (rippleTexture_) SDL_QueryTexture(rippleTexture_.get(), nullptr, nullptr, &width, &height);
  // Without a texture both sizes are still 0 and differ from the viewport's, which are at least 1.
  if (width != viewport_.w || height != viewport_.h) {
    rippleTexture_.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                           viewport_.w, viewport_.h));
  }
  if (!rippleTexture_ || SDL_SetRenderTarget(&renderer_, rippleTexture_.get()) != 0) return false;
  SDL_SetTextureScaleMode(rippleTexture_.get(), SDL_ScaleModeLinear);
  SDL_RenderClear(&renderer_);
  return true;
}

// The grid stays in place and the points it shows are shifted, so the picture still fills the canvas.
void ListRenderer::DrawRippleTexture(const Ripple& ripple) {
  const Vec2 canvas(viewport_.w / pixelsPerUnit_.x, viewport_.h / pixelsPerUnit_.y);
  const int columns = static_cast<int>(std::ceil(canvas.x / kRippleCellUnits));
  const int rows = static_cast<int>(std::ceil(canvas.y / kRippleCellUnits));
  // Row 0 is the bottom of the canvas. Fraction holds a point shifted past the edge at the edge,
  // so the outermost pixels repeat there.
  const auto vertexAt = [&](int column, int row) {
    const Vec2 point = canvas * Vec2(1.f * column / columns - 0.5f, 1.f * row / rows - 0.5f);
    const SDL_FPoint shown = ToPixels(point + ShiftAt(ripple, point));
    return SDL_Vertex{ToPixels(point),
                      {255, 255, 255, 255},
                      {Fraction(shown.x / viewport_.w), Fraction(shown.y / viewport_.h)}};
  };
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      quads_.push_back({vertexAt(x, y), vertexAt(x + 1, y), vertexAt(x + 1, y + 1), vertexAt(x, y + 1)});
    }
  }
  SubmitQuads(rippleTexture_.get());
}

void ListRenderer::SubmitQuads(SDL_Texture* texture) {
  if (isSoftware_) {
    DrawSoftwareQuads(renderer_, texture, quads_);
  } else if (!quads_.empty()) {
    const int count = static_cast<int>(quads_.size());
    // The pattern does not depend on the batch, so the indices are kept and only extended. The
    // second quad adds 4, 5, 6, 4, 6, 7.
    for (int quad = static_cast<int>(indices_.size()) / 6; quad < count; ++quad) {
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
    }
    SDL_RenderGeometry(&renderer_, texture, quads_[0].data(), count * 4, indices_.data(), count * 6);
  }
  quads_.clear();
}

}  // namespace kelvor
