// Numbers read from text, the same way in every locale.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace kelvor {

// None unless the whole text is one decimal number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace kelvor
