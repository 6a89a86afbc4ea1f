/*
 * Lays text out when it is first needed and draws each piece as a box, its shadow first so that
 * the words cover it. The layout is kept until the text, style or box size changes.
 */
#include "platform/ui/text.h"

#include "platform/ui/painter.h"

namespace kelvor {

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  cached_.reset();
}

const TextLayout& Text::Layout() const {
  const Vec2 box = node().Size();
  // `style` is public and can change unnoticed, so it is compared on every use.
  if (!cached_ || cached_->style != style || cached_->box != box) {
    cached_.emplace(Cached{style, box, LayOutText(text_, style, box, Use<Fonts>())});
  }
  return cached_->layout;
}

void Text::Paint(Painter& painter) const {
  for (const TextLayout::Piece& piece : Layout().pieces) {
    const auto draw = [&](Vec2 origin, Color shade) {
      painter.Box({origin + piece.box.min, origin + piece.box.max}, Painter::kWholePicture, shade);
    };
    painter.Begin(piece.run);
    if (shadowColor.a > 0)
      draw(painter.Area().min + shadowOffset, shadowColor.WithAlpha(shadowColor.a * color.a));
    // A colour from markup replaces the text's own but still fades with its alpha.
    draw(painter.Area().min, piece.color ? piece.color->WithAlpha(piece.color->a * color.a) : color);
  }
}

}  // namespace kelvor
