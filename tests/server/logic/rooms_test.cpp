/*
 * Sends requests and raw frames to the room service as several connections would, and checks the
 * frames that come back, who gets them, and which connections are closed or put on record. Time
 * passes only where a test waits, so rates and deadlines can be met exactly. Connections, rooms
 * and actors are numbered in the order they come, and the expected texts depend on that order. A
 * request that is refused leaves the connection open; one that comes before hello or cannot be
 * read ends it.
 */
#include "bench.h"

namespace kelvor::server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

wire::Create RoomFor(const std::string& game, int size = 3) { return {size, {{"gId", game}}, {"gId"}}; }

TEST(Rooms, TellMembersOfEachOtherAndHandOnTheMaster) {
  Bench bench;
  TestPeer &ada = bench.Greet("Ada"), &ben = bench.Greet(R"(Ben \o/)"), &cy = bench.Greet("Cy");
  bench.Ask(ada, RoomFor("7"));
  EXPECT_THAT(
      bench.Ask(ben, wire::JoinRandom{{{"gId", "7"}}, 3}),
      ElementsAre(R"({"op":"joined","room":"room-1","created":false,"actor":2,"master":1,"maxPlayers":3,)"
                  R"("members":[{"actor":1,"nickname":"Ada"},{"actor":2,"nickname":"Ben \\o/"}],)"
                  R"("properties":{"gId":"7"},"open":true,"visible":true})"));
  EXPECT_THAT(ada.Take(), ElementsAre(R"({"op":"entered","actor":2,"nickname":"Ben \\o/"})"));
  bench.Send(cy, wire::JoinRandom{});
  bench.Forget();

  // Ben's four messages differ in whom they reach: a call to Others skips ben, one to Master
  // reaches only ada, while the raised event and the change of the room come back to ben as well.
  // Ben is not the master here, so changing the room does not need that role.
  bench.Send(ben, wire::Call{{4, "Wave", {"hi"}}, wire::Target::Others});
  bench.Send(ben, wire::Call{{4, "Ready"}, wire::Target::Master});
  bench.Send(ben, wire::Raise{9, {"x"}});
  bench.Send(ben, wire::SetRoom{{.visible = false}});
  const std::string wave = R"({"op":"call","view":4,"method":"Wave","args":["hi"],"sender":2})";
  const std::string event = R"({"op":"event","code":9,"params":{"1":"x","2":2}})";
  const std::string change = R"({"op":"roomChanged","visible":false})";
  EXPECT_THAT(ada.Take(), ElementsAre(wave, HasSubstr("Ready"), event, change));
  EXPECT_THAT(ben.Take(), ElementsAre(event, change));
  EXPECT_THAT(cy.Take(), ElementsAre(wave, event, change));

  EXPECT_THAT(bench.Ask(ada, wire::Leave{}), ElementsAre(R"({"op":"left"})"));
  bench.Send(cy, wire::ClaimMaster{});
  EXPECT_THAT(ben.Take(),
              ElementsAre(R"({"op":"memberLeft","actor":1})", R"({"op":"masterChanged","master":2})",
                          R"({"op":"masterChanged","master":3})"));
  bench.service.Closed(ben);
  bench.service.Closed(cy);
  EXPECT_EQ(bench.service.RoomCount(), 0u);
}

TEST(Rooms, ARandomJoinFindsTheOldestRoomThatFits) {
  Bench bench;
  bench.Send(bench.Greet("", "2"), RoomFor("7", 2));
  bench.Send(bench.Greet(), RoomFor("8", 2));
  bench.Send(bench.Greet(), RoomFor("7", 3));
  bench.Send(bench.Greet(), wire::Create{2, {{"gId", "7"}}, /*listed=*/{}});
  // These become rooms 5 to 8: one closed, one invisible and two left as they were. For gId 7 and
  // two players that leaves only rooms 7 and 8, since room 1 is of another version, room 3 is for
  // three, room 4 lists nothing and room 9 is renamed below. Each guest fills the room it joins,
  // so the searches move on from one to the next.
  for (const wire::RoomChange& change : {wire::RoomChange{.open = false}, {.visible = false}, {}, {}}) {
    TestPeer& host = bench.Greet();
    bench.Send(host, RoomFor("7", 2));
    bench.Send(host, wire::SetRoom{change});
  }
  TestPeer& renamer = bench.Greet();
  bench.Send(renamer, RoomFor("7", 2));
  bench.Send(renamer, wire::SetRoom{{.properties = rooms::Properties{{"gId", "8"}}}});
  const wire::JoinRandom wish{{{"gId", "7"}}, 2}, other{{{"gId", "8"}}, 2};
  EXPECT_THAT(bench.Ask(bench.Greet(), wish), ElementsAre(HasSubstr("room-7")));
  EXPECT_THAT(bench.Ask(bench.Greet(), wish), ElementsAre(HasSubstr("room-8")));
  EXPECT_THAT(bench.Ask(bench.Greet(), wish), IsRefusal());
  EXPECT_THAT(bench.Ask(bench.Greet(), other), ElementsAre(HasSubstr("room-2")));
  EXPECT_THAT(bench.Ask(bench.Greet(), other), ElementsAre(HasSubstr("room-9")));
}

TEST(Rooms, RefuseWhatCannotBeServedAndKeepTheConnection) {
  Bench bench;
  TestPeer& stranger = bench.Open();
  EXPECT_THAT(bench.Ask(stranger, wire::Hello{std::string(kMaxVersionBytes + 1, '1')}), IsRefusal());
  EXPECT_THAT(bench.Ask(stranger, wire::Hello{std::string(kMaxVersionBytes, '1')}),
              ElementsAre(R"({"op":"welcome"})"));
  // The é takes two bytes in UTF-8, so the name is one byte over the limit. It is cut in front of
  // the é rather than through it, which is why the member list expected further down ends in nnn.
  TestPeer& peer = bench.Greet(std::string(kMaxNicknameBytes - 1, 'n') + "é");
  // Fits once but not twice: two such values with their one-letter keys exceed kMaxPropertyBytes.
  // The SetRoom at the end is refused although it is small enough alone, so the bound holds for
  // the room's merged properties.
  const rooms::Properties half{{"a", std::string(kMaxPropertyBytes / 2, 'x')}};
  for (const wire::Request& request : std::vector<wire::Request>{
           wire::Hello{}, wire::Leave{}, wire::SetRoom{}, wire::ClaimMaster{}, wire::Call{}, wire::Raise{},
           wire::Create{0}, wire::Create{kMaxRoomSize + 1}, wire::Create{.maxPlayers = 2, .plugin = "Other"},
           wire::Create{.maxPlayers = 5, .plugin = "KelvorMatch"},
           wire::Create{2, {{"a", std::string(kMaxPropertyBytes, 'x')}}}}) {
    EXPECT_THAT(bench.Ask(peer, request), IsRefusal()) << wire::Encode(request).substr(0, 80);
  }
  EXPECT_EQ(bench.service.RoomCount(), 0u);
  EXPECT_THAT(bench.Ask(peer, wire::Create{2, half}), ElementsAre(HasSubstr(R"(nnn"})")));
  for (const wire::Request& request :
       std::vector<wire::Request>{wire::JoinLobby{}, wire::JoinRandom{}, wire::Create{2},
                                  wire::SetRoom{{{{{"b", half.at("a")}}}}}}) {
    EXPECT_THAT(bench.Ask(peer, request), IsRefusal()) << wire::Encode(request).substr(0, 80);
  }
}

TEST(Rooms, AFrameThatIsNoMessageEndsOnlyItsConnection) {
  Bench bench;
  TestPeer& host = bench.Greet();
  bench.Send(host, wire::Create{2});
  const std::string raise = R"({"op":"raise","code":1,"content":)";
  // The brackets are balanced, so only their depth can be at fault. In one frame they follow a
  // string with an escaped quote, where a reader that mistook the end of the string would not
  // count them as nesting.
  const std::string deep = std::string(8, '[') + std::string(8, ']');
  for (const std::string& frame :
       Frames{"", "[]", R"({"op":1})", R"({"op":"welcome"})", R"({"op":"leave"} x)",
              std::string(R"({"op":"leave"})") + '\0' + " x", R"({"op":"raise"})",
              R"({"op":"raise","code":256})", R"({"op":"raise","code":1.5})",
              R"({"op":"setRoom","properties":{"a":1}})",
              R"({"op":"call","view":1,"method":"m","target":"all"})", raise + "\"\xff\"}",
              raise + deep + "}", raise + R"(["\"",)" + deep + "]}",
              raise + '"' + std::string(rooms::kMaxRequestBytes, 'x') + "\"}"}) {
    SCOPED_TRACE(frame.substr(0, 80));
    TestPeer& guest = bench.Greet();
    bench.Send(guest, wire::JoinRandom{});
    // Drops the notice that the guest entered, so that memberLeft is all the host has to show
    // afterwards.
    host.Take();
    bench.service.Receive(guest, frame, bench.now);
    EXPECT_TRUE(guest.closed);
    EXPECT_THAT(host.Take(), ElementsAre(HasSubstr("memberLeft")));
  }
  EXPECT_EQ(bench.service.ConnectionCount(), 1u);
}

TEST(Rooms, BoundTheRateTheWaitForHelloAndTheCrowd) {
  Bench bench(1, /*maxConnections=*/3);
  TestPeer &talker = bench.Open(), &mute = bench.Open(), &rude = bench.Open();
  EXPECT_TRUE(bench.Open().closed);
  EXPECT_THAT(bench.Ask(rude, wire::JoinLobby{}), IsEmpty());
  EXPECT_TRUE(rude.closed);

  for (int i = 0; i < kFrameBurst; ++i) bench.Send(talker, wire::Hello{});
  // 499 waits of 20 ms make 9.98 s, in which each wait earns the talker the one frame it then
  // sends. The mute connection is still open at that point and is closed by the next wait, which
  // completes ten seconds.
  for (int i = 1; i < 10 * kFramesPerSecond; ++i) {
    bench.Wait(20ms);
    bench.Send(talker, wire::JoinLobby{});
  }
  EXPECT_FALSE(talker.closed || mute.closed);
  bench.Wait(20ms);
  EXPECT_TRUE(mute.closed);
  for (int i = 0; i < 3; ++i) bench.Send(talker, wire::JoinLobby{});
  EXPECT_TRUE(talker.closed);
  EXPECT_FALSE(bench.service.NextDeadline());
}

// Players behind one address share its places, and whatever they take leaves those of every other address.
TEST(Rooms, OneAddressTakesNoMoreThanItsShareOfThePlaces) {
  Bench bench(1, /*maxConnections=*/6, /*maxPerAddress=*/2);
  TestPeer& first = bench.Open();
  bench.Open();
  EXPECT_TRUE(bench.Open().closed);
  EXPECT_FALSE(bench.Open("10.0.0.2").closed);
  // One IPv6 network is one group, however its addresses end; another network is another.
  EXPECT_FALSE(bench.Open("[2001:db8:0:1::1]").closed);
  EXPECT_FALSE(bench.Open("[2001:db8:0:1::2:1]").closed);
  EXPECT_TRUE(bench.Open("[2001:db8:0:1:ffff::1]").closed);
  EXPECT_FALSE(bench.Open("[2001:db8:0:2::1]").closed);
  // Six of the eight connections so far hold a place, as the two refused ones take none. With
  // every place taken, closing this one makes way for another from the same address.
  bench.service.Closed(first);
  EXPECT_FALSE(bench.Open().closed);
  EXPECT_EQ(bench.service.ConnectionCount(), 6u);
  EXPECT_THAT(bench.record,
              ElementsAre("closed #3 10.0.0.1:1003: too many connections from its address",
                          "closed #7 [2001:db8:0:1:ffff::1]:1007: too many connections from its address"));
}

// Reading a message costs the server in proportion to its length, so a long one costs its sender more frames:
// a refused change of a thousand properties, 45 times a second, would take a twentieth of the server's time.
TEST(Rooms, ALongMessageCostsItsSenderInProportion) {
  Bench bench;
  TestPeer &longWinded = bench.Greet(), &brief = bench.Greet();
  const auto change = [](int properties) {
    wire::SetRoom change;
    change.properties.emplace();
    for (int i = 0; i < properties; ++i) change.properties->emplace("key" + std::to_string(i), "");
    return change;
  };
  const wire::SetRoom longChange = change(1000), briefChange = change(40);
  int sent = 0;
  // 45 messages a second stay below the allowed rate of frames, so only their length can close the
  // long-winded connection, and it must do so within two seconds. The brief one sends just as
  // often and stays.
  for (; !longWinded.closed && sent < 45 * 10; ++sent) {
    bench.Send(longWinded, longChange);
    bench.Send(brief, briefChange);
    bench.Wait(Time(std::chrono::seconds(1)) / 45);
    bench.Forget();
  }
  EXPECT_TRUE(longWinded.closed);
  EXPECT_LT(sent, 45 * 2);
  EXPECT_FALSE(brief.closed);
}

TEST(Rooms, ASenderPaysForWhatItsRoomSends) {
  Bench bench;
  TestPeer& host = bench.Greet();
  bench.Send(host, wire::Create{kMaxRoomSize});
  for (int i = 1; i < kMaxRoomSize; ++i) bench.Send(bench.Greet(), wire::JoinRandom{});
  TestPeer& loud = bench.peers[1];
  const wire::Call big{{1, "Talk", {std::string(15'000, 'x')}}, wire::Target::Others};
  const wire::Call small{{1, "Talk", {"hi"}}, wire::Target::Others};
  int calls = 0;
  // Ten a second, well within the rate of frames, but each makes the room send 225 KB.
  for (; !loud.closed && calls < 50; ++calls) {
    bench.Send(loud, big);
    bench.Send(host, small);
    bench.Wait(100ms);
    bench.Forget();
  }
  // Five calls carry about 1.1 MB to the others. The host calls just as often and is sent every
  // big call, yet stays open, so the charge falls on the sender and not on those who receive.
  EXPECT_LE(calls, 5);
  EXPECT_FALSE(host.closed);
  EXPECT_EQ(bench.record.back(), "closed #2 10.0.0.1:1002: makes the server send too much");
}

TEST(Rooms, RecordEachConnectionClosedAndEachRequestRefusedAndSumUpAFlood) {
  Bench bench(1, /*maxConnections=*/3);
  TestPeer& mute = bench.Open();
  bench.Send(bench.Open(), wire::JoinLobby{});
  bench.service.Receive(bench.Greet(), "rubbish", bench.now);
  TestPeer& asker = bench.Greet();
  bench.Send(asker, wire::Leave{});
  TestPeer& talker = bench.Greet();
  while (!talker.closed) bench.Send(talker, wire::JoinLobby{});
  // The mute connection and the asker hold two of the three places, so the first one opened here
  // takes the last place and the second finds the server full. The first never says hello, so the
  // wait ends it along with the mute one.
  bench.Open();
  bench.Open();
  bench.Wait(kHelloTimeout);
  EXPECT_TRUE(mute.closed);
  EXPECT_THAT(
      bench.record,
      ElementsAre("closed #2 10.0.0.1:1002: hello comes first", "closed #3 10.0.0.1:1003: not a message",
                  "refused #4 10.0.0.1:1004: leave: not in a room",
                  "closed #5 10.0.0.1:1005: too many frames", "closed #7 10.0.0.1:1007: the server is full",
                  "closed #1 10.0.0.1:1001: no hello", "closed #6 10.0.0.1:1006: no hello"));

  // Fifty refusals a second, for two seconds: the first ten of each second, and a sum of the rest.
  bench.record.clear();
  bench.Wait(1s);
  for (int i = 0; i < 2 * kFramesPerSecond; ++i) {
    bench.Send(asker, wire::Leave{});
    bench.Wait(Time(1s) / kFramesPerSecond);
  }
  // With 50 refusals in a second and ten lines allowed, 40 go into the sum. The wait after the
  // last refusal completes the second, so that its sum is written too.
  Frames second(kRecordLinesPerSecond, "refused #4 10.0.0.1:1004: leave: not in a room");
  second.push_back("... and 40 more lines in the last second");
  Frames both = second;
  both.insert(both.end(), second.begin(), second.end());
  EXPECT_EQ(bench.record, both);
  EXPECT_FALSE(asker.closed);
  EXPECT_FALSE(bench.service.NextDeadline());
}

}  // namespace
}  // namespace kelvor::server
