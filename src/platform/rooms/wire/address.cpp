/*
 * Turns HOST:PORT text into an address and back, removing or adding the brackets of an IPv6 host.
 */
#include "platform/rooms/wire/address.h"

#include <charconv>

namespace kelvor::rooms {

std::optional<Address> Address::Parse(std::string_view text) {
  // The last colon divides, as an IPv6 host has its own: "[::1]:7450" gives host ::1 and port
  // 7450.
  const std::size_t colon = text.rfind(':');
  if (colon == text.npos) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  std::uint16_t port = 0;
  const auto [end, error] = std::from_chars(text.data() + colon + 1, text.data() + text.size(), port);
  // An empty port or 70000 sets `error`; 80x stops early, at the x, and fails the test of `end`.
  if (host.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return Address{std::string(host), port};
}

std::string Address::ToString() const {
  return (host.find(':') == host.npos ? host : "[" + host + "]") + ":" + std::to_string(port);
}

}  // namespace kelvor::rooms
