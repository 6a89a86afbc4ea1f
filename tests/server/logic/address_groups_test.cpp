/*
 * Checks how addresses are put into groups and how long a group's shared entry is kept. The first
 * test compares keys made from text; the second joins, leaves and advances time by hand.
 */
#include "server/rooms/address_groups.h"

#include <gmock/gmock.h>

#include "server/logic/group_text.h"

namespace kelvor::server {
namespace {

using namespace std::chrono_literals;

TEST(AddressGroups, AnIpv4AddressIsAGroupAndAnIpv6OneIsItsNetwork) {
  // Where no prefixes are given, the cases fit 32 bits for IPv4 and 64 for IPv6. At 56 bits, ff00
  // and ff80 match because they differ first in bit 57, while fe00 already differs in bit 56.
  const struct {
    const char* one;
    const char* other;
    bool same;
    GroupPrefixes prefixes = {};
  } cases[] = {
      {"10.0.0.1", "10.0.0.1", true},
      {"10.0.0.1", "10.0.0.2", false},
      {"10.0.0.1", "10.0.1.1", false},
      {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:ffff", true},
      {"2001:db8:1:2::1", "2001:db8:1:3::1", false},
      {"::1", "::2", true},
      // Two addresses that end in what a port would, and would be one if the port were cut as text.
      {"2001:db8::1:80", "2001:db8::1:81", true},
      {"2001:db8::1", "2001:db9::1", false},
      {"::ffff:10.0.0.1", "10.0.0.1", true},
      {"::ffff:10.0.0.1", "10.0.0.2", false},
      // The same leading bits of either family are two groups.
      {"10.0.0.1", "a00:1::", false},
      {"10.0.0.1", "10.0.0.200", true, {.v4 = 24}},
      {"10.0.0.1", "10.0.1.1", false, {.v4 = 24}},
      {"10.0.0.1", "10.0.0.2", false, {.v4 = 32, .v6 = 128}},
      {"2001:db8::1", "2001:db8::2", false, {.v4 = 32, .v6 = 128}},
      {"2001:db8:1:ff00::", "2001:db8:1:ff80::", true, {.v6 = 56}},
      {"2001:db8:1:ff00::", "2001:db8:1:fe00::", false, {.v6 = 56}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GroupOfText(c.one, c.prefixes) == GroupOfText(c.other, c.prefixes), c.same)
        << c.one << " and " << c.other;
  }
}

TEST(AddressGroups, AnEntryLastsWhileItIsHeldOrHasSpentWhatHasNotComeBack) {
  AddressGroups groups;
  const GroupKey key = GroupOfText("10.0.0.1");
  AddressGroups::Member first = groups.Join(key, 0s);
  AddressGroups::Member second = groups.Join(key, 0s);
  // Both members share one entry, so what is set through one shows through the other.
  first->rooms = 2;
  EXPECT_EQ(second->rooms, 2u);
  EXPECT_EQ(groups.Size(), 1u);
  first.Leave();
  EXPECT_EQ(groups.Size(), 1u);
  // A clock at 5s is ahead of the time 0s, so the entry has to outlive its last member.
  second->connectClock = 5s;
  second.Leave();
  EXPECT_EQ(groups.Size(), 1u) << "forgotten before its budget came back";
  groups.Advance(5s);
  // The entry is still there with its rooms. The temporary member leaves at the end of this
  // statement, and as the clock has been reached the entry goes with it.
  EXPECT_EQ(groups.Join(key, 5s)->rooms, 2u);
  EXPECT_EQ(groups.Size(), 0u) << "a settled entry that nobody holds is kept";
}

}  // namespace
}  // namespace kelvor::server
