/*
 * Moves pixels between SDL surfaces and tightly packed RGBA pictures, and prepares them for being
 * drawn small. PictureOf copies a surface into a picture, while ViewOf lends a picture's pixels to
 * SDL without a copy. Shrink works out the footprints of the columns and rows separately and lets
 * Average combine them for each target pixel. BleedColours then suits its result, since Average
 * leaves fully transparent pixels black.
 */
#include "drivers/sdl/drawing/pixels.h"

#include <algorithm>

namespace kelvor {
namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

// The source pixels under one pixel of a shrunken row or column, and the share of each.
struct Footprint {
  int first = 0;
  std::vector<float> shares;
};

// Going from 5 pixels to 2, the first footprint starts at pixel 0 with shares 0.4, 0.4, 0.2 and
// the second at pixel 2 with 0.2, 0.4, 0.4. The shares of a footprint add up to 1. Both lengths
// must be positive and their product must fit an int.
std::vector<Footprint> Footprints(int from, int to) {
  std::vector<Footprint> footprints(to);
  for (int i = 0; i < to; ++i) {
    // Counted in 1/to of a source pixel, which keeps the ends exact.
    const int begin = i * from, end = begin + from;
    footprints[i].first = begin / to;
    for (int pixel = begin / to; pixel * to < end; ++pixel) {
      const int covered = std::min(end, (pixel + 1) * to) - std::max(begin, pixel * to);
      footprints[i].shares.push_back(static_cast<float>(covered) / from);
    }
  }
  return footprints;
}

// Colours are weighted by alpha and divided by its sum, so clear pixels do not darken the result.
// Half opaque red and half transparent black gives red 255 with alpha 128.
void Average(const SDL_Surface& source, const Footprint& columns, const Footprint& rows, std::uint8_t* out) {
  float red = 0, green = 0, blue = 0, alpha = 0;
  const auto* row =
      static_cast<const std::uint8_t*>(source.pixels) + rows.first * source.pitch + columns.first * kChannels;
  for (const float rowShare : rows.shares) {
    const std::uint8_t* pixel = row;
    for (const float columnShare : columns.shares) {
      const float weight = rowShare * columnShare * pixel[kAlpha];
      red += weight * pixel[0];
      green += weight * pixel[1];
      blue += weight * pixel[2];
      alpha += weight;
      pixel += kChannels;
    }
    row += source.pitch;
  }
  // Nothing visible lies under this pixel. It stays as BlankPicture made it, and the divisions
  // below are spared a zero.
  if (alpha == 0) return;
  out[0] = static_cast<std::uint8_t>(red / alpha + 0.5f);
  out[1] = static_cast<std::uint8_t>(green / alpha + 0.5f);
  out[2] = static_cast<std::uint8_t>(blue / alpha + 0.5f);
  out[kAlpha] = static_cast<std::uint8_t>(alpha + 0.5f);
}

}  // namespace

Picture BlankPicture(int width, int height) {
  Picture picture;
  picture.width = width;
  picture.height = height;
  picture.rgba.resize(static_cast<std::size_t>(width) * height * kChannels);
  return picture;
}

Picture PictureOf(SDL_Surface& surface) {
  if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
    // The converted surface passes the format test, so this calls itself only once.
    return PictureOf(*OwnOrThrow(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0),
                                 "Cannot convert a picture"));
  }
  Picture picture = BlankPicture(surface.w, surface.h);
  // Source and target formats are equal; the call serves to drop any padding at the end of the
  // surface's rows.
  SDL_ConvertPixels(surface.w, surface.h, SDL_PIXELFORMAT_RGBA32, surface.pixels, surface.pitch,
                    SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), surface.w * kChannels);
  return picture;
}

SdlPtr<SDL_Surface> ViewOf(const Picture& picture) {
  // SDL is given only a pointer and the sizes, so a buffer that is too short would be read past
  // its end.
  if (picture.rgba.empty() ||
      picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * kChannels) {
    throw std::runtime_error("The picture '" + picture.name + "' lacks its pixels");
  }
  return OwnOrThrow(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()),
                                                       picture.width, picture.height, 32,
                                                       picture.width * kChannels, SDL_PIXELFORMAT_RGBA32),
                    "Cannot read a picture");
}

// The source must be in RGBA32, because Average reads its bytes directly.
Picture Shrink(const SDL_Surface& rgba, int width, int height) {
  Picture result = BlankPicture(width, height);
  const std::vector<Footprint> across = Footprints(rgba.w, width);
  std::uint8_t* out = result.rgba.data();
  for (const Footprint& rows : Footprints(rgba.h, height)) {
    for (const Footprint& columns : across) {
      Average(rgba, columns, rows, out);
      out += kChannels;
    }
  }
  return result;
}

void BleedColours(Picture& picture) {
  const int width = picture.width, height = picture.height;
  std::uint8_t* const pixels = picture.rgba.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* const pixel = pixels + (y * width + x) * kChannels;
      if (pixel[kAlpha] != 0) continue;
      const std::uint8_t* strongest = pixel;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
          const std::uint8_t* neighbour = pixels + (row * width + column) * kChannels;
          // A filled pixel keeps alpha 0 and can never win this comparison. Colours therefore
          // spread by one pixel only, and working in place does not affect the result.
          if (neighbour[kAlpha] > strongest[kAlpha]) strongest = neighbour;
        }
      }
      if (strongest != pixel) std::copy_n(strongest, kAlpha, pixel);
    }
  }
}

}  // namespace kelvor
