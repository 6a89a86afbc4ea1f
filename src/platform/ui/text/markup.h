// Splits text at the tags <b>, <size=N> and <color=#RRGGBB>. Anything else in angle brackets is plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/values/color.h"
#include "platform/graphics/fonts.h"

namespace kelvor {

struct SpanStyle {
  float size = 0;
  FontWeight weight = FontWeight::Regular;
  std::optional<Color> color;
  friend bool operator==(const SpanStyle&, const SpanStyle&) = default;
};

struct TextSpan {
  std::string text;
  SpanStyle style;
};

std::vector<TextSpan> ParseMarkup(std::string_view text, const SpanStyle& base);

}  // namespace kelvor
