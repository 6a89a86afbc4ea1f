#include "server/rooms/admission.h"

#include <gmock/gmock.h>

#include <list>

#include "server/logic/group_text.h"

namespace kelvor::server {
namespace {

using namespace std::chrono_literals;
using testing::IsNull;
using testing::StrEq;

// 80 sockets besides the server's own, 20 of them HTTP's share.
constexpr std::size_t kFileLimit = 96;

// A connection as the admission sees it: its pass, and whether it was closed for being quiet.
struct Connection : QuietHttp {
  void CloseQuiet() override {
    closed = true;
    pass.End();
  }

  Admission::Pass pass;
  std::string address;
  bool closed = false;
};

struct Gate {
  explicit Gate(std::size_t fileLimit = kFileLimit) : admission(fileLimit, groups) {}

  // Null when admitted; the last of `connections` is then it.
  const char* Admit(const std::string& address) {
    Connection& connection = connections.emplace_back();
    connection.address = address;
    const char* refusal = admission.Admit(connection.pass, GroupOfText(address), now);
    if (refusal) connections.pop_back();
    return refusal;
  }
  const char* Request() { return admission.Request(connections.back().pass, now); }
  // Admits `count` connections from addresses of their own, each answered and kept quiet.
  void AdmitQuiet(int count, const std::string& prefix) {
    for (int i = 0; i < count; ++i) {
      ASSERT_THAT(Admit(prefix + std::to_string(i)), IsNull());
      connections.back().pass.Quiet(connections.back());
    }
  }
  std::vector<std::string> Closed() const {
    std::vector<std::string> closed;
    for (const Connection& connection : connections)
      if (connection.closed) closed.push_back(connection.address);
    return closed;
  }

  AddressGroups groups;
  Admission admission;
  std::list<Connection> connections;
  Time now{};
};

TEST(Admission, ConnectionsThatCostTheServerKeepToHttpsShareOfTheDescriptors) {
  Gate gate;
  EXPECT_EQ(gate.admission.RoomPlaces(), 60u);
  for (int i = 0; i < 20; ++i) ASSERT_THAT(gate.Admit("10.0.1." + std::to_string(i)), IsNull());
  EXPECT_THAT(gate.Admit("10.0.2.1"), StrEq("too many connections"));
  // One in the rooms holds a place of theirs; one that waits quietly costs nothing until the places run out.
  gate.connections.front().pass.ToRooms();
  ASSERT_THAT(gate.Admit("10.0.2.1"), IsNull());
  gate.connections.back().pass.Quiet(gate.connections.back());
  ASSERT_THAT(gate.Admit("10.0.2.2"), IsNull());
  EXPECT_THAT(gate.Admit("10.0.2.3"), StrEq("too many connections"));
  gate.connections.pop_front();
  EXPECT_THAT(gate.Admit("10.0.2.3"), StrEq("too many connections"));
  gate.connections.pop_front();
  EXPECT_THAT(gate.Admit("10.0.2.3"), IsNull());
  EXPECT_THAT(gate.Closed(), testing::IsEmpty());
}

TEST(Admission, WhenTheDescriptorsRunShortTheQuietestGoFirstAndTheNewcomersGroupsBeforeOthers) {
  Gate gate;
  gate.AdmitQuiet(40, "10.0.1.");
  gate.AdmitQuiet(39, "10.0.2.");
  ASSERT_THAT(gate.Admit("10.0.3.1"), IsNull());
  gate.connections.back().pass.Quiet(gate.connections.back());
  // All 80 are open: each newcomer takes the place of the quietest.
  ASSERT_THAT(gate.Admit("10.0.4.1"), IsNull());
  ASSERT_THAT(gate.Admit("10.0.4.2"), IsNull());
  EXPECT_THAT(gate.Closed(), testing::ElementsAre("10.0.1.0", "10.0.1.1"));
  // One with a request again is not quiet; one whose group has quiet ones closes its own first.
  std::next(gate.connections.begin(), 2)->pass.Busy();
  ASSERT_THAT(gate.Admit("10.0.3.1"), IsNull());
  ASSERT_THAT(gate.Admit("10.0.4.3"), IsNull());
  EXPECT_THAT(gate.Closed(), testing::ElementsAre("10.0.1.0", "10.0.1.1", "10.0.1.3", "10.0.3.1"));
}

// Under the usual limit, quiet connections from many addresses, 64 each and more than the server has
// descriptors for, still let in every room connection it has places for, and HTTP's share of busy ones.
TEST(Admission, QuietConnectionsOfManyAddressesTakeNoPlaceThatANewcomerNeeds) {
  Gate gate(20'000);
  ASSERT_EQ(gate.admission.RoomPlaces(), 18'960u);
  const auto address = [](int network, int i) {
    return "10." + std::to_string(network) + "." + std::to_string(i / 250) + "." + std::to_string(i % 250);
  };
  for (int holder = 0; holder < 314; ++holder) {
    for (std::size_t i = 0; i < kMaxHttpConnectionsPerAddress; ++i) {
      ASSERT_THAT(gate.Admit(address(1, holder)), IsNull());
      gate.connections.back().pass.Quiet(gate.connections.back());
    }
  }
  for (int i = 0; i < 18'960; ++i) {
    ASSERT_THAT(gate.Admit(address(2, i)), IsNull()) << "room newcomer " << i;
    gate.connections.back().pass.ToRooms();
  }
  for (int i = 0; i < 1'024; ++i) ASSERT_THAT(gate.Admit(address(3, i)), IsNull()) << "HTTP newcomer " << i;
  EXPECT_THAT(gate.Admit(address(3, 1'024)), StrEq("too many connections"));
  EXPECT_EQ(gate.Closed().size(), 314 * kMaxHttpConnectionsPerAddress);
}

TEST(Admission, AnAddressIsBoundedByItsConnectionsThatAreNotQuiet) {
  Gate gate(100'000);
  for (std::size_t i = 0; i < kMaxHttpConnectionsPerAddress; ++i)
    ASSERT_THAT(gate.Admit("10.0.0.1"), IsNull());
  EXPECT_THAT(gate.Admit("10.0.0.1"), StrEq("too many connections from its address"));
  EXPECT_THAT(gate.Admit("10.0.0.2"), IsNull());
  for (Connection& connection : gate.connections) connection.pass.Quiet(connection);
  for (std::size_t i = 0; i < kMaxHttpConnectionsPerAddress; ++i)
    ASSERT_THAT(gate.Admit("10.0.0.1"), IsNull());
  EXPECT_THAT(gate.Admit("10.0.0.1"), StrEq("too many connections from its address"));
  gate.connections.back().pass.ToRooms();
  EXPECT_THAT(gate.Admit("10.0.0.1"), IsNull());
  EXPECT_THAT(gate.Closed(), testing::IsEmpty());
}

TEST(Admission, AConnectionPaysForBeingNewWithItsFirstRequest) {
  Gate gate(100'000);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_THAT(gate.Admit("10.0.0.1"), IsNull());
    gate.connections.pop_back();
  }
  for (int i = 0; i < kConnectionBurst; ++i) {
    ASSERT_THAT(gate.Admit("10.0.0.1"), IsNull());
    ASSERT_THAT(gate.Request(), IsNull());
    ASSERT_THAT(gate.Request(), IsNull()) << "charged again for being new";
    gate.connections.back().pass.ToRooms();
  }
  ASSERT_THAT(gate.Admit("10.0.0.1"), IsNull());
  EXPECT_THAT(gate.Request(), StrEq("too many new connections from its address"));
  ASSERT_THAT(gate.Admit("10.0.0.2"), IsNull());
  EXPECT_THAT(gate.Request(), IsNull());
  // A refused one costs nothing, so the rate comes back as soon as it is due.
  gate.now += Time(1s) / kConnectionsPerSecond;
  ASSERT_THAT(gate.Admit("10.0.0.1"), IsNull());
  EXPECT_THAT(gate.Request(), IsNull());
  ASSERT_THAT(gate.Admit("10.0.0.1"), IsNull());
  EXPECT_THAT(gate.Request(), StrEq("too many new connections from its address"));
}

TEST(Admission, RequestsPayFromTheBudgetsOfTheirConnectionAndOfItsAddress) {
  Gate gate;
  ASSERT_THAT(gate.Admit("10.0.0.1"), IsNull());
  Admission::Pass& one = gate.connections.back().pass;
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
      ASSERT_THAT(gate.Request(), IsNull());
    gate.connections.back().pass.Quiet(gate.connections.back());
  }
  ASSERT_THAT(gate.Admit("10.0.0.1"), IsNull());
  EXPECT_THAT(gate.Request(), StrEq("too many requests from its address"));
  ASSERT_THAT(gate.Admit("10.0.0.2"), IsNull());
  EXPECT_THAT(gate.Request(), IsNull());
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
