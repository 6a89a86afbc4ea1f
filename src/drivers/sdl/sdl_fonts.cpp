/*
 * Measures text in ems and draws it as white letters in the alpha of a picture. Both paths first
 * split the text into pieces that one face can show, trying the wanted Lato weight, then the
 * general fallback, then the East Asian one. Widths come from fonts that stay at one large size
 * and are cached per weight, while drawing uses a second copy of each font, whose size changes as
 * needed. Rasterise calls Width first, to find the size that fits.
 */
#include "drivers/sdl/sdl_fonts.h"

#include <SDL_ttf.h>
#include <utf8proc.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "drivers/sdl/drawing/pixels.h"

namespace kelvor {
namespace {

// Large enough that rounding to pixels does not show in a width.
constexpr int kMeasuringSize = 1000;
constexpr std::size_t kMostCachedWidths = 4096;
// Keeps the sums inside SDL_ttf, which are fixed-point, far from overflowing.
constexpr std::size_t kLongestPiece = 512;
constexpr float kMarginEms = 0.125f;
// Up to this many pixels between the drawn and the measured width are rounding, not worth a stretch.
constexpr float kWidthTolerance = 2;
constexpr utf8proc_int32_t kReplacementCharacter = 0xfffd;

// Lets the width cache be searched with a string_view, without building a string for each lookup.
struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

struct TtfLibrary {
  TtfLibrary() {
    if (TTF_Init() != 0) ThrowSdlError("Cannot start the font library");
  }
  ~TtfLibrary() { TTF_Quit(); }
};

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font OpenFont(const std::string& file, int hinting) {
  Font font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
  if (!font) throw std::runtime_error("Cannot read the font " + file);
  TTF_SetFontHinting(font.get(), hinting);
  return font;
}

// Each file is open twice, since a change of size throws away what SDL_ttf has cached.
struct Face {
  explicit Face(const std::string& file)
      : measuring(OpenFont(file, TTF_HINTING_NONE)), drawing(OpenFont(file, TTF_HINTING_LIGHT_SUBPIXEL)) {}

  bool Has(utf8proc_int32_t character) const { return TTF_GlyphIsProvided32(measuring.get(), character); }
  TTF_Font* DrawingAt(int size) {
    // The font is shared by all pieces of this face, so the size holds until the next call with
    // another one.
    if (std::exchange(drawingSize, size) != size) TTF_SetFontSize(drawing.get(), size);
    return drawing.get();
  }

  Font measuring;
  Font drawing;
  // Starts as the size that OpenFont gave the font, so that the first change is noticed.
  int drawingSize = kMeasuringSize;
  std::unordered_map<std::string, float, TextHash, std::equal_to<>> widths;
};

// For what Lato lacks. The general face also draws the box that stands for a character nobody has.
struct Fallbacks {
  Face general;
  Face eastAsian;

  Face& For(utf8proc_int32_t character) {
    // The second face is used only for what it has and the first lacks; a character missing from
    // both goes to the general one.
    return !general.Has(character) && eastAsian.Has(character) ? eastAsian : general;
  }
};

// Clean text that one face shows.
struct Piece {
  Face* face;
  std::string text;
  std::vector<Uint32> characters;
};

std::vector<Piece> Split(std::string_view text, Face& preferred, Fallbacks& fallbacks) {
  std::vector<Piece> pieces;
  while (!text.empty()) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &character);
    // A broken sequence costs one byte and becomes U+FFFD, so an a, a stray 0xff and a b give
    // three characters. Every pass removes at least a byte, which ends the loop.
    text.remove_prefix(length > 0 ? length : 1);
    if (length <= 0) character = kReplacementCharacter;
    // This drops the zero character too, so c_str() later hands SDL_ttf the whole piece.
    if (utf8proc_category(character) == UTF8PROC_CATEGORY_CC) continue;

    Face* const face = preferred.Has(character) ? &preferred : &fallbacks.For(character);
    // The length is checked before a character of at most 4 bytes is added, so a piece ends at 516
    // bytes or fewer.
    if (pieces.empty() || pieces.back().face != face || pieces.back().text.size() > kLongestPiece) {
      pieces.push_back({face, {}});
    }
    pieces.back().characters.push_back(character);
    utf8proc_uint8_t bytes[4];
    pieces.back().text.append(bytes, bytes + utf8proc_encode_char(character, bytes));
  }
  return pieces;
}

// How far down SDL_ttf puts the baseline: lower than usual where a letter, such as Å, rises above the ascent.
int BaselineOf(const Piece& piece, TTF_Font* font) {
  int baseline = TTF_FontAscent(font);
  for (const Uint32 character : piece.characters) {
    int top = 0;
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, &top, nullptr);
    baseline = std::max(baseline, top);
  }
  return baseline;
}

// Copies the alpha of ARGB `letters` into the picture, as far as it reaches.
void Stamp(const SDL_Surface& letters, int left, int top, Picture& picture) {
  // The caller keeps left inside the picture; letters that reach past the right edge are cut.
  const int columns = std::min(letters.w, picture.width - left);
  // With top at -2 the first two rows of the letters lie above the picture, and copying starts at
  // row 2.
  for (int y = std::max(0, -top); y < std::min(letters.h, picture.height - top); ++y) {
    const auto* from = static_cast<const Uint32*>(letters.pixels) + y * (letters.pitch / 4);
    for (int x = 0; x < columns; ++x)
      picture.rgba[((top + y) * picture.width + left + x) * 4 + 3] = from[x] >> 24;
  }
}

}  // namespace

struct SdlFonts::Faces {
  explicit Faces(const std::string& folder)
      : lato{Face(folder + "Lato-Regular.ttf"), Face(folder + "Lato-Bold.ttf"),
             Face(folder + "Lato-Black.ttf")},
        fallbacks{Face(folder + "DejaVuSans-Bold.ttf"), Face(folder + "DroidSansFallbackFull.ttf")} {}

  Face& Of(FontWeight weight) { return lato[static_cast<int>(weight)]; }

  // Comes before the faces, so the library starts before any font is opened and quits after the
  // last is closed.
  TtfLibrary library;
  Face lato[3];
  Fallbacks fallbacks;
};

SdlFonts::SdlFonts(const std::string& shareFolder)
    : faces_(std::make_unique<Faces>(shareFolder + "/fonts/")) {}
SdlFonts::~SdlFonts() = default;

float SdlFonts::Width(std::string_view text, FontWeight weight) {
  Face& face = faces_->Of(weight);
  if (const auto found = face.widths.find(text); found != face.widths.end()) return found->second;

  float width = 0;
  for (const Piece& piece : Split(text, face, faces_->fallbacks)) {
    int pixels = 0;
    TTF_SizeUTF8(piece.face->measuring.get(), piece.text.c_str(), &pixels, nullptr);
    // A text 2500 pixels wide at the measuring size of 1000 is 2.5 ems.
    width += static_cast<float>(pixels) / kMeasuringSize;
  }
  // A full cache is emptied as a whole, and texts over 512 bytes are not kept, which bounds its
  // memory.
  if (face.widths.size() >= kMostCachedWidths) face.widths.clear();
  if (text.size() <= kLongestPiece) face.widths.emplace(text, width);
  return width;
}

TextPicture SdlFonts::Rasterise(std::string_view text, FontWeight weight, int pixelSize, int mostWidth) {
  const float ems = Width(text, weight);
  // The extra em makes room for the margins: 9 ems asked for at 48 pixels with at most 400 across
  // gives 400 / 10 = 40. The margin is then 6, and the picture 360 + 12 = 372 wide.
  const int size = std::max(1, std::min(pixelSize, static_cast<int>(mostWidth / (ems + 1))));
  const int margin = static_cast<int>(std::ceil(size * kMarginEms)) + 1;
  const int baseline = margin + static_cast<int>(std::ceil(size * TextRun::kAscent));

  TextPicture result;
  result.boxSize = Vec2(ems, TextRun::kLineHeight) * size;
  result.boxCorner = Vec2(margin, baseline - size * TextRun::kAscent);
  Picture& picture = result.picture;
  picture =
      BlankPicture(static_cast<int>(std::min<float>(std::ceil(result.boxSize.x) + 2 * margin, mostWidth)),
                   static_cast<int>(std::ceil(result.boxSize.y)) + 2 * margin);
  // The colour is white everywhere, so the alpha alone carries the letters.
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) std::fill_n(&picture.rgba[i], 3, 255);

  int pen = margin;
  for (const Piece& piece : Split(text, faces_->Of(weight), faces_->fallbacks)) {
    if (pen >= picture.width) break;
    TTF_Font* const font = piece.face->DrawingAt(size);
    const SdlPtr<SDL_Surface> letters(TTF_RenderUTF8_Blended(font, piece.text.c_str(), {255, 255, 255, 255}));
    if (!letters) continue;  // text of no width
    // BaselineOf needs the font at the size just set by DrawingAt. Subtracting its result puts
    // pieces from different faces on one baseline.
    Stamp(*letters, pen, baseline - BaselineOf(piece, font), picture);
    pen += letters->w;
  }
  const float drawnWidth = std::min(pen, picture.width) - margin;
  // Where the letters came out wider or narrower than measured, the box follows them: 364 drawn
  // against 360 measured makes it 364, while 361 leaves it at 360.
  if (std::abs(drawnWidth - result.boxSize.x) > kWidthTolerance) result.boxSize.x = drawnWidth;
  return result;
}

}  // namespace kelvor
