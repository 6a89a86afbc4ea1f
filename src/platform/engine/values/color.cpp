/*
 * Turns names and hex text into colours, and blends between the stops of a ramp.
 */
#include "platform/engine/values/color.h"

#include <charconv>
#include <utility>

#include "platform/engine/values/geometry.h"

namespace kelvor {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"aqua", 0x00ffff},   {"black", 0x000000},   {"blue", 0x0000ff},   {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"fuchsia", 0xff00ff}, {"green", 0x008000},  {"grey", 0x808080},
    {"lime", 0x00ff00},   {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},  {"orange", 0xffa500},  {"purple", 0x800080}, {"red", 0xff0000},
    {"silver", 0xc0c0c0}, {"teal", 0x008080},    {"white", 0xffffff},  {"yellow", 0xffff00}};

}  // namespace

// Names match in lower case only, while hex digits may be in either case. Text of another length
// or with a character that is not a hex digit gives none.
std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (text == name) return Hex(rgb);
  }
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return {};

  const std::size_t digits = text.size() <= 4 ? 1 : 2;
  // Alpha stays 1 when the text has only three channels.
  float channels[] = {0, 0, 0, 1};
  for (std::size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return {};
    // Dividing one digit by 15 equals doubling it: "#f80" gives 1, 8/15 and 0, the same as
    // "#ff8800".
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color ColorRamp::Evaluate(float position) const {
  if (stops.empty()) return kWhite;
  if (position <= stops.front().position) return stops.front().color;
  for (std::size_t i = 1; i < stops.size(); ++i) {
    const Stop& from = stops[i - 1];
    const Stop& to = stops[i];
    if (position <= to.position) {
      // Position is above from.position here, so the divisor is above zero even where two stops
      // share a place. Between stops at 0.2 and 0.6, position 0.3 blends a quarter of the way.
      return Lerp(from.color, to.color, (position - from.position) / (to.position - from.position));
    }
  }
  return stops.back().color;
}

}  // namespace kelvor
