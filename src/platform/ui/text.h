// Text: words in its object's rectangle. They never spill over its sides; see TextStyle.
#pragma once

#include <string>

#include "platform/ui/text/text_layout.h"
#include "platform/ui/visual.h"

namespace kelvor {

class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, TextStyle style = {}, Color tint = kWhite)
      : style(style), text_(std::move(text)) {
    color = tint;
  }

  TextStyle style;
  Color shadowColor = kClear;
  Vec2 shadowOffset{0, -3};

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  // What the words cover, as they are laid out now.
  Vec2 ShownSize() const { return Layout().size; }

  void Paint(Painter& painter) const override;

 private:
  const TextLayout& Layout() const;

  struct Cached {
    TextStyle style;
    Vec2 box;
    TextLayout layout;
  };
  std::string text_;
  mutable std::optional<Cached> cached_;
};

}  // namespace kelvor
