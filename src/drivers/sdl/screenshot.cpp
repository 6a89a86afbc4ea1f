#include "drivers/sdl/screenshot.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "drivers/sdl/drawing/list_renderer.h"
#include "drivers/sdl/drawing/pixels.h"

namespace kelvor {
namespace {

// The software renderer leaves hard edges; drawing at twice the size and averaging smooths them.
constexpr int kOversampling = 2;

Picture DrawAndShrink(const DrawList& list, SdlFonts& fonts) {
  const int width = static_cast<int>(list.canvasSize.x), height = static_cast<int>(list.canvasSize.y);
  if (width < kOversampling || height < kOversampling) throw std::runtime_error("There is no canvas to draw");
  const auto canvas = OwnOrThrow(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                                 "Cannot take a shot");
  {
    const auto renderer = OwnOrThrow(SDL_CreateSoftwareRenderer(canvas.get()), "Cannot take a shot");
    ListRenderer(*renderer, fonts).Draw(list);
    SDL_RenderFlush(renderer.get());
  }
  const auto rgba =
      OwnOrThrow(SDL_ConvertSurfaceFormat(canvas.get(), SDL_PIXELFORMAT_RGBA32, 0), "Cannot take a shot");
  return Shrink(*rgba, width / kOversampling, height / kOversampling);
}

}  // namespace

Sprite RenderShot(const DrawList& list, SdlFonts& fonts) {
  Sprite shot = std::make_shared<Picture>(DrawAndShrink(list, fonts));
#ifdef __GLIBC__
  // The buffers just freed are several times the rest of the process, and the allocator would keep them.
  malloc_trim(0);
#endif
  return shot;
}

}  // namespace kelvor
