/*
 * Decodes PNG and JPEG bytes into pictures and encodes pictures as PNG, both in memory. Decode
 * lets SDL_image see the bytes only after a look at the header has found the format and a size
 * within the limit; anything else gives null. EncodePng collects SDL's output in a string through
 * a stream of its own, and throws on failure.
 */
#include "drivers/sdl/sdl_picture_codec.h"

#include <SDL_image.h>

#include <limits>

#include "drivers/sdl/drawing/pixels.h"

namespace kelvor {
namespace {

using namespace std::string_view_literals;

// Zero where the bytes end too soon.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  if (at + length > bytes.size()) return 0;
  std::uint32_t value = 0;
  // The bytes 01 2c give 1 * 256 + 44 = 300. More than four bytes would not fit the result.
  for (const unsigned char byte : bytes.substr(at, length)) value = value << 8 | byte;
  return value;
}

// Zero is refused, which also covers a size that BigEndian could not read.
bool Fits(std::uint32_t side) { return side > 0 && side <= PictureCodec::kLongestSide; }

bool IsFittingPng(std::string_view bytes) {
  // The sv suffix keeps the zero bytes in the literal, where a plain C string would end at the
  // first. Width and height follow the 8 bytes of signature, 4 of length and 4 of chunk type,
  // hence 16 and 20.
  return bytes.starts_with("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv) && Fits(BigEndian(bytes, 16, 4)) &&
         Fits(BigEndian(bytes, 20, 4));
}

// Walks the segments up to the frame header. Markers without a length are refused: the decoder would step
// over them differently, and could arrive at another frame header than the one checked here.
bool IsFittingJpeg(std::string_view bytes) {
  constexpr std::uint32_t kBaseline = 0xc0, kProgressive = 0xc2, kHuffmanTables = 0xc4, kQuantTables = 0xdb,
                          kRestartInterval = 0xdd, kFirstApplication = 0xe0, kPadding = 0xff;
  if (!bytes.starts_with("\xff\xd8")) return false;
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == kPadding;) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    if (marker >= kBaseline && marker <= kProgressive) {
      // Past the marker's two bytes, the length's two and one of precision come the height and
      // then the width.
      return Fits(BigEndian(bytes, at + 5, 2)) && Fits(BigEndian(bytes, at + 7, 2));
    }
    if (marker == kPadding) {
      // Any number of padding bytes may precede a marker, so one is skipped and the next is looked
      // at.
      ++at;
    } else if (marker == kHuffmanTables || marker == kQuantTables || marker == kRestartInterval ||
               marker >= kFirstApplication) {
      // The stored length counts its own two bytes but not the marker's: a segment of length 16 at
      // offset 2 leads on to offset 20.
      at += 2 + BigEndian(bytes, at + 2, 2);
    } else {
      break;
    }
  }
  return false;
}

std::size_t Append(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  // SDL expects the number of items written, not of bytes.
  return count;
}

}  // namespace

Sprite SdlPictureCodec::Decode(std::string_view bytes) {
  const bool isPng = IsFittingPng(bytes);
  if ((!isPng && !IsFittingJpeg(bytes)) || bytes.size() > std::numeric_limits<int>::max()) return nullptr;
  SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return nullptr;
  const SdlPtr<SDL_Surface> surface(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
  // The loaders leave the stream open, so it is closed here whether or not they succeeded.
  SDL_RWclose(stream);
  return surface ? std::make_shared<Picture>(PictureOf(*surface)) : nullptr;
}

std::string SdlPictureCodec::EncodePng(const Picture& picture) {
  const SdlPtr<SDL_Surface> surface =
      picture.file.empty() ? ViewOf(picture)
                           : OwnOrThrow(IMG_Load(picture.file.c_str()), "Cannot read a picture");
  std::string bytes;
  SDL_RWops stream{};
  stream.write = Append;
  stream.hidden.unknown.data1 = &bytes;
  // The 0 tells SDL not to close the stream, which lives on this stack frame.
  if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) ThrowSdlError("Cannot encode a picture");
  return bytes;
}

}  // namespace kelvor
