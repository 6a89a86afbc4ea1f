// Pictures: the art that ships with the game, and those that arrive as bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/values/geometry.h"

namespace kelvor {

// Either `file` names a PNG that the renderer reads when it first needs it, or `rgba` holds the pixels.
struct Picture : std::enable_shared_from_this<Picture> {
  std::string name;
  int width = 0;
  int height = 0;
  std::string file;
  std::vector<std::uint8_t> rgba;  // rows from the top, alpha not premultiplied

  Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

// A shared, unchanging picture, or none.
using Sprite = std::shared_ptr<const Picture>;

// The picture made from assets/art/<name>.svg, the same one each time. Throws where there is none.
Sprite Art(std::string_view name);

// For a host that has read a picture ahead of time: from now on Art(name) is this one.
void KeepArt(std::string name, Sprite picture);

// Turns the bytes of a picture file into pixels and back.
class PictureCodec {
 public:
  static constexpr int kLongestSide = 2048;

  virtual ~PictureCodec() = default;
  // PNG or JPEG. None for anything else, and for a picture with a side over kLongestSide.
  virtual Sprite Decode(std::string_view bytes) = 0;
  virtual std::string EncodePng(const Picture& picture) = 0;
};

}  // namespace kelvor
