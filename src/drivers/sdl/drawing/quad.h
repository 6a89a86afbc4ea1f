// Quad: four vertices in screen pixels (y down), in the order of a draw list.
#pragma once

#include <SDL.h>

#include <array>

namespace kelvor {

using Quad = std::array<SDL_Vertex, 4>;
enum QuadCorner { kBottomLeft, kBottomRight, kTopRight, kTopLeft };

}  // namespace kelvor
