/*
 * Scans the text once and keeps a stack of open styles: an opening tag pushes a changed copy of
 * the top, a closing tag pops it, and each accepted tag starts a new span.
 */
#include "platform/ui/text/markup.h"

#include <charconv>

namespace kelvor {
namespace {

constexpr int kLargestSize = 500;

// Applies a tag, given without its brackets, to the stack of open styles. False if it is not one of ours.
bool ApplyTag(std::string_view tag, std::vector<SpanStyle>& open) {
  if (tag == "/b" || tag == "/size" || tag == "/color") {
    // The base style is never popped, so open.back() is always valid. Closing tags are not matched
    // by name: </b> after <b><size=40> ends the size, not the bold.
    if (open.size() == 1) return false;
    open.pop_back();
    return true;
  }
  SpanStyle style = open.back();
  const std::string_view value = tag.substr(tag.find('=') + 1);
  if (tag == "b") {
    style.weight = FontWeight::Black;
  } else if (tag.starts_with("color=")) {
    style.color = Color::Parse(value);
    if (!style.color) return false;
  } else if (tag.starts_with("size=")) {
    int size = 0;
    // Text that is no number leaves `size` at 0, which the range check refuses.
    std::from_chars(value.data(), value.data() + value.size(), size);
    if (size < 1 || size > kLargestSize) return false;
    style.size = static_cast<float>(size);
  } else {
    return false;
  }
  open.push_back(style);
  return true;
}

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text, const SpanStyle& base) {
  std::vector<SpanStyle> open{base};
  std::vector<TextSpan> spans{{"", base}};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t end = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
    if (end != std::string_view::npos && ApplyTag(text.substr(i + 1, end - i - 1), open)) {
      spans.push_back({"", open.back()});
      i = end;
    } else {
      // A refused tag gives up only its first bracket, so a real tag right behind it is still
      // found.
      spans.back().text += text[i];
    }
  }
  return spans;
}

}  // namespace kelvor
