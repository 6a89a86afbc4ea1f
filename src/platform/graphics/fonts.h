// What text layout needs to know of the typeface. Reached as Use<Fonts>().
#pragma once

#include <string>
#include <string_view>

namespace kelvor {

enum class FontWeight { Regular, Bold, Black };

// A piece of one line of text, in one size (canvas units to the em) and weight. Its box is Fonts::Width wide
// and kLineHeight × size high, with the baseline kAscent × size below its top.
struct TextRun {
  static constexpr float kLineHeight = 1.2f;
  static constexpr float kAscent = 0.96f;

  std::string text;  // valid UTF-8
  float size = 0;
  FontWeight weight = FontWeight::Regular;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

class Fonts {
 public:
  virtual ~Fonts() = default;
  // The width at size 1. Widths grow in proportion to the size, so layout is the same in every window.
  virtual float Width(std::string_view text, FontWeight weight) = 0;
};

}  // namespace kelvor
