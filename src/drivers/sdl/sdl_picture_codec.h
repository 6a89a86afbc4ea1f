// SdlPictureCodec: PNG and JPEG through SDL_image.
#pragma once

#include "platform/graphics/picture.h"

namespace kelvor {

// The size is read from the header first, so a small file cannot claim a great deal of memory.
class SdlPictureCodec final : public PictureCodec {
 public:
  Sprite Decode(std::string_view bytes) override;
  // Throws for a picture that holds no pixels and names no readable file.
  std::string EncodePng(const Picture& picture) override;
};

}  // namespace kelvor
