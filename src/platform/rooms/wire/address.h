// Where a server is, as people write it: HOST:PORT, with an IPv6 host in brackets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvor::rooms {

inline constexpr std::uint16_t kDefaultPort = 7450;

struct Address {
  // None unless `text` has both a host and a port.
  static std::optional<Address> Parse(std::string_view text);
  std::string ToString() const;

  std::string host = "127.0.0.1";
  std::uint16_t port = kDefaultPort;
};

}  // namespace kelvor::rooms
