// An address as written, such as "10.0.0.1" or "[2001:db8::1]", in the binary form that the server takes.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <string>

#include "server/rooms/address_groups.h"

namespace kelvor::server {

inline GroupKey GroupOfText(std::string host, const GroupPrefixes& prefixes = {}) {
  if (host.starts_with('[')) host = host.substr(1, host.size() - 2);
  std::array<std::uint8_t, 16> bytes{};
  if (inet_pton(AF_INET, host.c_str(), bytes.data()) == 1)
    return GroupOf(std::span(bytes).first(4), prefixes);
  EXPECT_EQ(inet_pton(AF_INET6, host.c_str(), bytes.data()), 1) << host;
  return GroupOf(bytes, prefixes);
}

}  // namespace kelvor::server
