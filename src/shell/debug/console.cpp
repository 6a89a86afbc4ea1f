#include "shell/debug/console.h"

namespace kelvor::rich_line {
namespace {

constexpr std::string_view _TTF = "KM3Con:";
constexpr std::string_view _suffix = "KelvorMatch3";
// The markup: a colour span opens with _c, the colour and _l; a size span with _s.
constexpr std::string_view _c = "<color=#", _l = ">", c_ = "</color>";
constexpr std::string_view _s = "<size=25>", s_ = "</size>";
constexpr std::string_view _SPC = " ";

std::string Colored(std::string_view color, std::string_view text) {
  return fmt::format("{}{}{}{}{}", _c, color, _l, text, c_);
}

}  // namespace

std::string Compose(std::initializer_list<Segment> segments) {
  std::string line = std::string(_s) + Colored("db0000", _TTF);
  for (const Segment& segment : segments) line.append(_SPC).append(Colored(segment.color, segment.text));
  return line.append(s_);
}

Segment ClassName(std::string_view className) {
  std::string name(className);
  for (auto at = name.find(_suffix); at != std::string::npos; at = name.find(_suffix, at)) {
    name.erase(at, _suffix.size());
  }
  return {"4400ff", std::move(name)};
}

}  // namespace kelvor::rich_line
