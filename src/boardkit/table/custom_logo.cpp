/*
 * Joins the title's lines into one marked-up string and writes it, with the same style, to the
 * title and its shadow. It runs on start, so a field changed later shows only after another
 * ApplyChanges.
 */
#include "boardkit/table/custom_logo.h"

#include <fmt/core.h>

namespace kelvor {

void CustomLogo::ApplyChanges() {
  const auto write = [this](const Ref<Text>& text, std::string words) {
    if (!text) return;
    text->style.weight = TextFont;
    text->style.lineSpacing = LineSpacing;
    text->style.size = static_cast<float>(LineSize);
    text->style.markup = true;
    text->SetText(std::move(words));
  };
  write(ActualText, Markup());
  // Without a shadow the second text is emptied, not hidden.
  write(ActualTextShadow, ShowShadow ? Markup() : "");
}

std::string CustomLogo::Markup() const {
  std::string markup = FirstLine;
  for (std::size_t i = 0; i < OtherLines.size(); ++i) {
    const std::string& line = OtherLines[i];
    if (line.empty()) continue;
    // Skipped empty lines still count as positions. With sizes {30} and two lines, the first is
    // tagged 30 and the second gets 0, so no tag.
    const int size = i < OtherLineSize.size() ? OtherLineSize[i] : 0;
    markup += size > 0 ? fmt::format("\n<size={}>{}</size>", size, line) : "\n" + line;
  }
  return markup;
}

}  // namespace kelvor
