#include "platform/rooms/wire/strict_json.h"

namespace kelvor::rooms::json {
namespace {

// Also refuses a zero byte, which the parser would take for the end of the text.
bool IsShallowText(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\0') return false;
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace

In Parse(std::string_view text, int maxDepth) {
  if (!IsShallowText(text, maxDepth)) return In(In::value_t::discarded);
  return In::parse(text, nullptr, /*allow_exceptions=*/false);
}

void WriteString(std::string_view text, std::string& out) {
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; })) {
    out += In(text).dump(-1, ' ', false, In::error_handler_t::replace);
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
}

}  // namespace kelvor::rooms::json
