/*
 * Breaks styled text into lines and places them in a box, shrinking them if they do not fit.
 * LayOutText tries one scale after another, each with a new LineBreaker that does all its breaking
 * in the constructor. When no smaller scale is allowed, CutTo shortens what is left. Place then
 * multiplies by the scale and works out positions, with y running upward from the bottom of the
 * box.
 */
#include "platform/ui/text/text_layout.h"

#include <algorithm>
#include <utility>

#include "platform/ui/text/markup.h"
#include "platform/ui/text/utf8.h"

namespace kelvor {
namespace {

// More than any box can show; bounds the work that a hostile text can cause.
constexpr std::size_t kMostBytes = 8000;
constexpr float kShrinkStep = 0.05f;
constexpr std::string_view kEllipsis = "…";

using Line = std::vector<TextSpan>;

// All sizes here are before shrinking: the box is enlarged instead.
class LineBreaker {
 public:
  LineBreaker(const std::vector<TextSpan>& spans, const TextStyle& style, float width, Fonts& fonts)
      : style_(style), width_(width), fonts_(fonts) {
    for (const TextSpan& span : spans) AddSpan(span);
  }

  float Width(const TextSpan& span) const {
    return fonts_.Width(span.text, span.style.weight) * span.style.size;
  }

  float Width(const Line& line) const {
    float width = 0;
    for (const TextSpan& span : line) width += Width(span);
    return width;
  }

  float FontSize(const Line& line) const {
    // An empty line takes the style's size so that a blank line keeps its height; others go by
    // their largest span alone.
    float size = line.empty() ? style_.size : 0;
    for (const TextSpan& span : line) size = std::max(size, span.style.size);
    return size;
  }

  float Height(const Line& line) const { return FontSize(line) * TextRun::kLineHeight * style_.lineSpacing; }

  Vec2 Size() const {
    Vec2 size;
    for (const Line& line : lines) size = {std::max(size.x, Width(line)), size.y + Height(line)};
    return size;
  }

  // Drops the lines below `height` and marks every cut with an ellipsis.
  void CutTo(float height) {
    // The first line stays even if it is too tall. With lines of 30 and a height of 70, two are
    // kept, as the third would reach 90.
    std::size_t kept = 1;
    for (float used = Height(lines[0]); kept < lines.size() && (used += Height(lines[kept])) <= height;)
      ++kept;
    const bool dropped = kept < lines.size();
    lines.resize(kept);
    for (Line& line : lines) {
      // Lines too wide are cut wherever they stand, but dropped lines mark only the last one kept.
      // An empty line has no span to give the ellipsis a style.
      if (!line.empty() && (Width(line) > width_ || (dropped && &line == &lines.back()))) Ellipsize(line);
    }
  }

  // Begins with one empty line, so lines[0] and lines.back() are always valid.
  std::vector<Line> lines{1};

 private:
  void AddSpan(const TextSpan& span) {
    for (std::string_view rest = span.text; !rest.empty();) {
      // A space or line break at the front would give size 0, so it becomes a piece of its own: "a
      // b" gives "a", " " and "b".
      const std::size_t size = std::max<std::size_t>(1, std::min(rest.find_first_of(" \n"), rest.size()));
      const std::string_view word = rest.substr(0, size);
      rest.remove_prefix(size);
      if (word == "\n") {
        lines.emplace_back();
      } else if (word == " " || !style_.wrap) {
        // Spaces are added without a width check and may hang over the side; Break removes them
        // from the end of a line.
        Append(lines.back(), word, span.style);
      } else {
        AddWord(word, span.style);
      }
    }
  }

  void AddWord(std::string_view word, const SpanStyle& style) {
    const auto fits = [&](std::string_view part) {
      return lines.back().empty() ? Width({std::string(part), style}) <= width_
                                  : Width(lines.back()) + Width({std::string(part), style}) <= width_;
    };
    // Breaks only after a space. If a tag splits a word, as in un<b>done</b>, the second half is
    // not moved down by itself but goes on character by character.
    if (!fits(word) && !lines.back().empty() && lines.back().back().text.ends_with(' ')) Break();
    if (fits(word)) return Append(lines.back(), word, style);
    // A word wider than the box is broken between characters.
    while (!word.empty()) {
      const std::string_view character = word.substr(0, utf8::FirstCharacterSize(word));
      // An empty line takes a character even if it is wider than the box, or the loop would add
      // lines without end.
      if (!fits(character) && !lines.back().empty()) Break();
      Append(lines.back(), character, style);
      word.remove_prefix(character.size());
    }
  }

  void Break() {
    // Needs a line with at least one span, which both callers check. If the span is all spaces,
    // npos + 1 is 0 and the whole text goes.
    std::string& end = lines.back().back().text;
    end.erase(end.find_last_not_of(' ') + 1);
    lines.emplace_back();
  }

  static void Append(Line& line, std::string_view text, const SpanStyle& style) {
    // Neighbours of equal style join into one span, so a line of one style becomes a single piece.
    if (line.empty() || line.back().style != style) line.push_back({"", style});
    line.back().text += text;
  }

  void Ellipsize(Line& line) const {
    // In a very narrow box this is negative; then no character fits and the ellipsis stands alone.
    const float room = width_ - Width({std::string(kEllipsis), line.back().style});
    // Starts with an empty span so that the ellipsis has a style even if nothing is kept.
    Line kept{{"", line.front().style}};
    const auto keepWhatFits = [&](const TextSpan& span) {
      for (std::string_view rest = span.text; !rest.empty();) {
        const std::size_t size = utf8::FirstCharacterSize(rest);
        Line longer = kept;
        Append(longer, rest.substr(0, size), span.style);
        if (Width(longer) > room) return false;
        kept = std::move(longer);
        rest.remove_prefix(size);
      }
      return true;
    };
    // Stops at the first span that does not fit, so no shorter one after it slips in.
    std::ranges::all_of(line, keepWhatFits);
    kept.back().text += kEllipsis;
    line = std::move(kept);
  }

  TextStyle style_;
  float width_;
  Fonts& fonts_;
};

TextLayout Place(const LineBreaker& broken, const TextStyle& style, Vec2 box, float scale) {
  TextLayout layout{{}, broken.Size() * scale};
  // The top edge of the text block: a box of 100 with 40 of text and align.y 0.5 gives 70.
  float top = (box.y - layout.size.y) * style.align.y + layout.size.y;
  for (const Line& line : broken.lines) {
    const float fontSize = broken.FontSize(line) * scale;
    const float height = broken.Height(line) * scale;
    // Extra line spacing is split evenly above and below. The largest font sets the baseline, and
    // all spans of the line stand on it.
    const float baseline = top - (height - fontSize * TextRun::kLineHeight) / 2 - fontSize * TextRun::kAscent;
    float x = (box.x - broken.Width(line) * scale) * style.align.x;
    for (const TextSpan& span : line) {
      const float size = span.style.size * scale;
      // x moves on before blank spans are skipped, so their width still separates the words.
      const float left = std::exchange(x, x + broken.Width(span) * scale);
      if (span.text.find_first_not_of(' ') == std::string::npos) continue;
      const float runTop = baseline + size * TextRun::kAscent;
      layout.pieces.push_back({std::make_shared<TextRun>(TextRun{span.text, size, span.style.weight}),
                               {{left, runTop - size * TextRun::kLineHeight}, {x, runTop}},
                               span.style.color});
    }
    top -= height;
  }
  return layout;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, Fonts& fonts) {
  // The limit counts bytes and may split a character, so the cut comes before the cleaning.
  const std::string clean = utf8::Clean(text.substr(0, kMostBytes));
  const SpanStyle base{style.size, style.weight};
  const std::vector<TextSpan> spans =
      style.markup ? ParseMarkup(clean, base) : std::vector<TextSpan>{{clean, base}};

  for (float scale = 1;; scale = std::max(scale - kShrinkStep, style.leastScale)) {
    // At a scale of 0.8 a box 200 wide gives room for 250 at full size.
    const Vec2 room = box / scale;
    LineBreaker broken(spans, style, room.x, fonts);
    const Vec2 size = broken.Size();
    // A single line may stand a little taller than its box: most of that is the font's own margin.
    const bool fits = size.x <= room.x && (size.y <= room.y || broken.lines.size() == 1);
    // With a least scale of 0 the step is the floor instead, which keeps the scale above zero for
    // the division.
    if (!fits && scale > std::max(style.leastScale, kShrinkStep)) continue;
    if (!fits) broken.CutTo(room.y);
    return Place(broken, style, box, scale);
  }
}

}  // namespace kelvor
