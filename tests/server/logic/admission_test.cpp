#include "server/rooms/admission.h"

#include <gmock/gmock.h>

#include <list>

#include "server/logic/group_text.h"

namespace kelvor::server {
namespace {

using namespace std::chrono_literals;
using testing::IsNull;
using testing::StrEq;

// 80 sockets besides the server's own, 20 of them kept from the rooms.
constexpr std::size_t kFileLimit = 96;

struct Gate {
  explicit Gate(std::size_t fileLimit = kFileLimit) : admission(fileLimit, groups) {}

  // Null when admitted; the last of `passes` is then its pass.
  const char* Admit(const std::string& address) {
    const char* refusal = admission.Admit(passes.emplace_back(), GroupOfText(address), now);
    if (refusal) passes.pop_back();
    return refusal;
  }

  AddressGroups groups;
  Admission admission;
  std::list<Admission::Pass> passes;
  Time now{};
};

TEST(Admission, KeepsDescriptorsFromTheRoomsAndStopsBelowTheFileLimit) {
  Gate gate;
  EXPECT_EQ(gate.admission.RoomPlaces(), 60u);
  for (int i = 0; i < 80; ++i) ASSERT_THAT(gate.Admit("10.0.1." + std::to_string(i)), IsNull());
  EXPECT_THAT(gate.Admit("10.0.2.1"), StrEq("too many connections"));
  // A connection in the rooms still holds its descriptor; one that ends gives it back.
  gate.passes.front().ToRooms();
  EXPECT_THAT(gate.Admit("10.0.2.1"), StrEq("too many connections"));
  gate.passes.pop_front();
  EXPECT_THAT(gate.Admit("10.0.2.1"), IsNull());
}

TEST(Admission, PacesTheNewConnectionsOfOneAddressAndBoundsThoseNotInTheRooms) {
  Gate gate(100'000);
  const auto admit = [&](const std::string& address) { return gate.Admit(address); };
  for (int i = 0; i < kConnectionBurst; ++i) {
    ASSERT_THAT(admit("10.0.0.1"), IsNull());
    gate.passes.back().ToRooms();
  }
  EXPECT_THAT(admit("10.0.0.1"), StrEq("too many new connections from its address"));
  EXPECT_THAT(admit("10.0.0.2"), IsNull());
  // A refused one costs nothing, so the rate comes back as soon as it is due.
  gate.now += Time(1s) / kConnectionsPerSecond;
  EXPECT_THAT(admit("10.0.0.1"), IsNull());
  EXPECT_THAT(admit("10.0.0.1"), StrEq("too many new connections from its address"));

  gate.now += 10s;
  for (std::size_t i = 0; i < kMaxHttpConnectionsPerAddress - 1; ++i)
    ASSERT_THAT(admit("10.0.0.2"), IsNull());
  EXPECT_THAT(admit("10.0.0.2"), StrEq("too many connections from its address"));
  gate.passes.back().ToRooms();
  EXPECT_THAT(admit("10.0.0.2"), IsNull());
}

TEST(Admission, RequestsPayFromTheBudgetsOfTheirConnectionAndOfItsAddress) {
  Gate gate;
  ASSERT_THAT(gate.Admit("10.0.0.1"), IsNull());
  Admission::Pass& one = gate.passes.back();
  for (int i = 0; i < kRequestBurst; ++i) ASSERT_THAT(gate.admission.Request(one, gate.now), IsNull());
  EXPECT_THAT(gate.admission.Request(one, gate.now), StrEq("too many requests"));
  gate.now += Time(1s) / kRequestsPerSecond;
  EXPECT_THAT(gate.admission.Request(one, gate.now), IsNull());

  // The address's budget is shared by all its connections; it has come back by a few while the
  // connection's did.
  int served = kRequestBurst + 1 - kAddressRequestsPerSecond / kRequestsPerSecond;
  while (served < kAddressRequestBurst) {
    ASSERT_THAT(gate.Admit("10.0.0.1"), IsNull());
    for (int i = 0; i < kRequestBurst && served < kAddressRequestBurst; ++i, ++served)
      ASSERT_THAT(gate.admission.Request(gate.passes.back(), gate.now), IsNull());
  }
  ASSERT_THAT(gate.Admit("10.0.0.1"), IsNull());
  EXPECT_THAT(gate.admission.Request(gate.passes.back(), gate.now),
              StrEq("too many requests from its address"));
  ASSERT_THAT(gate.Admit("10.0.0.2"), IsNull());
  EXPECT_THAT(gate.admission.Request(gate.passes.back(), gate.now), IsNull());
}

// Any IPv6 host has a /64 of its own: its addresses are one, and take no more than one IPv4 address may.
TEST(Admission, TheAddressesOfOneIpv6NetworkShareItsBounds) {
  Gate gate(100'000);
  std::size_t admitted = 0;
  for (int i = 0; i < 12'800; ++i) {
    char address[64];
    std::snprintf(address, sizeof address, "2001:db8:0:7:%x:%x::1", i / 256, i % 256);
    if (!gate.Admit(address)) ++admitted;
  }
  EXPECT_EQ(admitted, kMaxHttpConnectionsPerAddress);
  EXPECT_THAT(gate.Admit("2001:db8:0:8::1"), IsNull());
}

}  // namespace
}  // namespace kelvor::server
