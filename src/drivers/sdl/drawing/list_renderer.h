// ListRenderer: draws a DrawList with an SDL renderer. The window and screenshots both go through it.
#pragma once

#include <vector>

#include "drivers/sdl/drawing/quad.h"
#include "drivers/sdl/drawing/texture_cache.h"
#include "platform/graphics/draw_list.h"

namespace kelvor {

// The largest rectangle of the canvas's proportions in the middle of an area.
SDL_Rect Letterbox(Vec2 canvasSize, int width, int height);

class ListRenderer {
 public:
  ListRenderer(SDL_Renderer& renderer, SdlFonts& fonts);

  // Fills the renderer's whole output, letterboxed in black. Presenting it is left to the caller.
  void Draw(const DrawList& list);

 private:
  SDL_FPoint ToPixels(Vec2 canvasPoint) const;
  void DrawCommands(const DrawList& list);
  void DrawOne(const DrawCommand& command, const Vertex* vertices);
  bool TargetRippleTexture();
  void DrawRippleTexture(const Ripple& ripple);
  void SubmitQuads(SDL_Texture* texture);

  SDL_Renderer& renderer_;
  TextureCache textures_;
  bool isSoftware_ = false;
  SdlPtr<SDL_Texture> rippleTexture_;
  SDL_Rect viewport_{};
  Vec2 pixelsPerUnit_;
  std::vector<Quad> quads_;
  std::vector<int> indices_;
};

}  // namespace kelvor
