/*
 * Keeps textures for pictures and text, made on first use and reused while they are drawn. The Of
 * methods turn a scale into a coarse size, which is part of the key, so small changes of scale
 * find the same texture. On a miss, Load or the fonts supply pixels and Upload hands them to SDL.
 * Both Of methods stamp an entry with frame_, which EndFrame advances and compares to drop old
 * entries.
 */
#include "drivers/sdl/drawing/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "drivers/sdl/drawing/pixels.h"
#include "platform/engine/core/log.h"

namespace kelvor {
namespace {

// In drawn frames.
constexpr int kTextLife = 120;
constexpr int kPictureLife = 3600;

constexpr int kMostHalvings = 5;
// A smaller copy is taken as long as it is enlarged no more than this.
constexpr float kMostEnlargement = 1.1f;
constexpr float kLargestText = 320;

int HalvingsFor(float scale) {
  int halvings = 0;
  while (halvings < kMostHalvings && scale * (2 << halvings) <= kMostEnlargement) ++halvings;
  return halvings;
}

// Whole pixels for small text and sixteen steps to each doubling above, so a tween meets few sizes.
int QuantisedSize(float pixels) {
  // A NaN fails the comparison and counts as 1.
  const unsigned size = pixels > 1 ? std::lround(std::min(pixels, kLargestText)) : 1;
  // For 101 pixels the step is 64 / 16 = 4 and the size becomes 104. Rounding up means that text
  // is reduced rather than enlarged, up to kLargestText.
  const unsigned step = std::max(1u, std::bit_floor(size) / 16);
  return static_cast<int>((size + step - 1) / step * step);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  // A limit of 0 means that the renderer states none.
  for (const int limit : {info.max_texture_width, info.max_texture_height}) {
    if (limit > 0) longestSide_ = std::min(longestSide_, limit);
  }
}

const Texture& TextureCache::Of(const Sprite& picture, float scale) {
  const int halvings = HalvingsFor(scale);
  Entry& entry = pictures_[{picture.get(), halvings}];
  // A new entry, or one left by an earlier picture at the same address.
  if (entry.source.expired()) entry = {Load(*picture, halvings), picture};
  entry.lastFrame = frame_;
  return entry.texture;
}

const Texture& TextureCache::Of(const TextRun& run, float scale) {
  const int size = QuantisedSize(run.size * scale);
  // Looking up with a tuple of references avoids copying the string when the text is already
  // there.
  auto found = texts_.find(std::tie(size, run.weight, run.text));
  if (found == texts_.end()) {
    const TextPicture text = fonts_.Rasterise(run.text, run.weight, size, longestSide_);
    Texture texture = Upload(text.picture);
    texture.boxCorner = text.boxCorner;
    texture.boxSize = text.boxSize;
    found = texts_.emplace(std::tuple(size, run.weight, run.text), Entry{std::move(texture)}).first;
  }
  found->second.lastFrame = frame_;
  return found->second.texture;
}

void TextureCache::EndFrame() {
  // Counting first gives an entry used in this frame an age of 1. Text goes at age 121, after 120
  // frames without it.
  ++frame_;
  std::erase_if(pictures_, [&](const auto& item) {
    return item.second.source.expired() || frame_ - item.second.lastFrame > kPictureLife;
  });
  std::erase_if(texts_, [&](const auto& item) { return frame_ - item.second.lastFrame > kTextLife; });
}

Texture TextureCache::Load(const Picture& picture, int halvings) {
  try {
    Picture pixels = PictureOf(
        *(picture.file.empty() ? ViewOf(picture) : OwnOrThrow(IMG_Load(picture.file.c_str()), "unreadable")));
    // Halves with rounding up, so no side reaches 0: 5 halved once is (4 >> 1) + 1 = 3.
    const auto reduced = [&](int side) { return std::min(((side - 1) >> halvings) + 1, longestSide_); };
    const int width = reduced(pixels.width), height = reduced(pixels.height);
    if (width != pixels.width || height != pixels.height) pixels = Shrink(*ViewOf(pixels), width, height);
    // This follows the shrinking, which leaves clear pixels black.
    BleedColours(pixels);
    return Upload(pixels);
  } catch (const std::runtime_error& error) {
    Log::Error("Cannot draw the picture '{}': {}", picture.name, error.what());
    return {};
  }
}

Texture TextureCache::Upload(const Picture& pixels) {
  // ARGB is what the software renderer has its quick paths for, and every GPU takes it too.
  SdlPtr<SDL_Texture> texture(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STREAMING, pixels.width, pixels.height));
  void* target = nullptr;
  int pitch = 0;
  if (!texture || SDL_LockTexture(texture.get(), nullptr, &target, &pitch) != 0) return {};
  // The locked texture may have longer rows than the picture, hence the separate pitch.
  SDL_ConvertPixels(pixels.width, pixels.height, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), pixels.width * 4,
                    SDL_PIXELFORMAT_ARGB8888, target, pitch);
  SDL_UnlockTexture(texture.get());
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return {std::move(texture), pixels.Size()};
}

}  // namespace kelvor
