// TextureCache: the textures of pictures and text, each in about the size at which it shows.
#pragma once

#include <map>
#include <tuple>

#include "drivers/sdl/sdl_fonts.h"
#include "drivers/sdl/sdl_handles.h"

namespace kelvor {

struct Texture {
  SdlPtr<SDL_Texture> handle;  // none for a picture that could not be read
  Vec2 size;
  // For text: where the run's box lies, in pixels from the top left.
  Vec2 boxCorner;
  Vec2 boxSize;
};

class TextureCache {
 public:
  static constexpr int kLongestSide = 4096;

  TextureCache(SDL_Renderer& renderer, SdlFonts& fonts);

  // `scale` is the screen pixels that a pixel of the picture, or a unit of the text, covers.
  const Texture& Of(const Sprite& picture, float scale);
  const Texture& Of(const TextRun& run, float scale);
  // Drops the textures of pictures that are gone, and those that have not been drawn for a while.
  void EndFrame();

 private:
  struct Entry {
    Texture texture;
    std::weak_ptr<const Picture> source;
    std::int64_t lastFrame = 0;
  };

  Texture Load(const Picture& picture, int halvings);
  Texture Upload(const Picture& pixels);

  SDL_Renderer& renderer_;
  SdlFonts& fonts_;
  int longestSide_ = kLongestSide;
  std::int64_t frame_ = 0;
  std::map<std::pair<const Picture*, int>, Entry> pictures_;
  std::map<std::tuple<int, FontWeight, std::string>, Entry, std::less<>> texts_;
};

}  // namespace kelvor
