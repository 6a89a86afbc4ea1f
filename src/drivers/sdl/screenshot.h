// A frame as a picture, drawn by the window's own code but without a display.
#pragma once

#include "drivers/sdl/sdl_fonts.h"
#include "platform/graphics/draw_list.h"

namespace kelvor {

// Opaque, and half the size of the list's canvas. Throws for a list without a canvas.
Sprite RenderShot(const DrawList& list, SdlFonts& fonts);

}  // namespace kelvor
