#include "platform/rooms/wire/strict_json.h"

namespace kelvor::rooms::json {
namespace {

constexpr std::size_t kUsualFieldCount = 6;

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

std::string Dump(const Out& value) { return value.dump(-1, ' ', false, Out::error_handler_t::replace); }

Out NewObject() {
  Out object = Out::object();
  object.get_ref<Out::object_t&>().reserve(kUsualFieldCount);
  return object;
}

}  // namespace kelvor::rooms::json
