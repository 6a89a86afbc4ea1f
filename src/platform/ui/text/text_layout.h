// Breaks text into lines and fits it into a box.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/values/color.h"
#include "platform/engine/values/geometry.h"
#include "platform/graphics/fonts.h"

namespace kelvor {

struct TextStyle {
  float size = 40;
  FontWeight weight = FontWeight::Bold;
  // Where in the box the text lies: one of the Anchor constants.
  Vec2 align{0.5f, 0.5f};
  bool wrap = false;
  // Only for the game's own texts, never for anything a player or a server wrote.
  bool markup = false;
  // Text too big for its box shrinks down to this fraction of its size, and is then cut with an ellipsis.
  float leastScale = 0.6f;
  float lineSpacing = 1;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextLayout {
  struct Piece {
    std::shared_ptr<const TextRun> run;
    Rect box;  // from the bottom left of the text's box
    std::optional<Color> color;
  };
  std::vector<Piece> pieces;
  Vec2 size;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, Fonts& fonts);

}  // namespace kelvor
