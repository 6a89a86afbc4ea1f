// SdlFonts: measures and rasterises text in Lato, with DejaVu Sans for the characters that Lato lacks.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics/fonts.h"
#include "platform/graphics/picture.h"

namespace kelvor {

struct TextPicture {
  Picture picture;  // white letters; there is a margin for those that overhang the box
  Vec2 boxCorner;   // the top left of the run's box, in pixels from that of the picture
  Vec2 boxSize;
};

// Any bytes may be given as text: broken UTF-8 shows as U+FFFD and control characters take no room.
class SdlFonts final : public Fonts {
 public:
  // Throws where a font is missing from the folder's fonts/.
  explicit SdlFonts(const std::string& shareFolder);
  ~SdlFonts() override;

  float Width(std::string_view text, FontWeight weight) override;
  // At `pixelSize` pixels to the em, or fewer where the picture would be wider than `mostWidth`.
  TextPicture Rasterise(std::string_view text, FontWeight weight, int pixelSize, int mostWidth);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace kelvor
