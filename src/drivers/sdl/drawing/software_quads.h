// Draws quads on SDL's software renderer, around the weak spots of its SDL_RenderGeometry: it cuts
// coordinates down to whole pixels, overflows on large triangles, and takes any two triangles that fill an
// upright rectangle for a plain copy, even where the picture is turned.
#pragma once

#include <span>

#include "drivers/sdl/drawing/quad.h"

namespace kelvor {

// `texture` may be null. What lies outside the viewport costs next to nothing.
void DrawSoftwareQuads(SDL_Renderer& renderer, SDL_Texture* texture, std::span<const Quad> quads);

}  // namespace kelvor
