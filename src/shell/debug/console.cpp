#include "shell/debug/console.h"

namespace kelvor::rich_line {
namespace {

constexpr std::string_view _TTF = "KM3Con:";
constexpr std::string_view _suffix = "KelvorMatch3";

std::string Colored(std::string_view color, std::string_view text) {
  return fmt::format("<color=#{}>{}</color>", color, text);
}

}  // namespace

std::string Compose(std::initializer_list<Segment> segments) {
  std::string line = "<size=25>" + Colored("db0000", _TTF);
  for (const Segment& segment : segments) line += " " + Colored(segment.color, segment.text);
  return line + "</size>";
}

Segment ClassName(std::string_view className) {
  std::string name(className);
  for (auto at = name.find(_suffix); at != std::string::npos; at = name.find(_suffix, at)) {
    name.erase(at, _suffix.size());
  }
  return {"4400ff", std::move(name)};
}

}  // namespace kelvor::rich_line
