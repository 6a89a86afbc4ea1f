// Work on the pixels of a Picture.
#pragma once

#include "drivers/sdl/sdl_handles.h"
#include "platform/graphics/picture.h"

namespace kelvor {

// Transparent black.
Picture BlankPicture(int width, int height);
Picture PictureOf(SDL_Surface& surface);
// A surface for reading the picture's own pixels; it must not outlive them.
SdlPtr<SDL_Surface> ViewOf(const Picture& picture);

// A smaller copy in which each pixel is the average of the area it covers, weighted by alpha.
Picture Shrink(const SDL_Surface& rgba, int width, int height);
// Gives transparent pixels the colour of their visible neighbours, so that filtering pulls in no black.
void BleedColours(Picture& picture);

}  // namespace kelvor
