/*
 * Plays hosts and guests against the room service and checks which room a random join leads to and
 * how much of the sender's frame allowance the search uses up. Rooms are numbered in the order
 * they are created, so the order of the hosting calls fixes the number each test expects. A search
 * that succeeds also joins, which takes a place and can change what the next search finds. The
 * tests of cost let no time pass between messages, so nothing spent is earned back.
 */
#include <functional>

#include "bench.h"
#include "match_protocol/event_codes.h"

namespace kelvor::server {
namespace {

using namespace KelvorMatch3MP;
using testing::ElementsAre;
using testing::HasSubstr;

// Six rooms, the oldest first; each host is peers[i] and makes room-(i + 1).
struct Rooms : Bench {
  // Each later room departs from room 1 in something a search can tell apart: room 2 in its map,
  // room 3 in its size, room 4 in listing only gId although it sets map and mode, room 5 in
  // listing a map it has not set, room 6 in its version. The host holds one place, so a room for
  // two has a single place left.
  Rooms() {
    const std::vector<std::string> both{"gId", "map"};
    Host(wire::Create{2, {{"gId", "7"}, {"map", "1"}}, both});
    Host(wire::Create{2, {{"gId", "7"}, {"map", "2"}}, both});
    Host(wire::Create{3, {{"gId", "7"}, {"map", "1"}}, both});
    Host(wire::Create{2, {{"gId", "7"}, {"map", "1"}, {"mode", "x"}}, {"gId"}});
    Host(wire::Create{2, {{"gId", "7"}}, both});
    Host(wire::Create{2, {{"gId", "7"}, {"map", "1"}}, both}, "2");
    Forget();
  }
  void Host(const wire::Create& options, const std::string& version = "1") {
    Send(Greet("", version), options);
  }
  void Change(int room, const wire::RoomChange& change) { Send(peers[room - 1], wire::SetRoom{change}); }
  void Set(int room, const std::string& key, const std::string& value) {
    Change(room, {.properties = rooms::Properties{{key, value}}});
  }
  TestPeer& JoinAs(const wire::JoinRandom& wish) {
    TestPeer& guest = Greet();
    Send(guest, wish);
    return guest;
  }
};

struct Case {
  const char* name;
  std::function<void(Rooms&)> before;
  wire::JoinRandom wish;
  int found;  // The room's number; 0: none.
  std::string version = "1";
};

const wire::JoinRandom kGame{{{"gId", "7"}}, 2};
// Before a case changes anything, only room 1 meets this: room 3 is for three players, room 4 does
// not list its map, room 5 has none and room 6 is of another version. Cases that only take room 1
// away therefore expect 0.
const wire::JoinRandom kMapOne{{{"gId", "7"}, {"map", "1"}}, 2};

TEST(RandomJoin, FindsTheOldestOpenVisibleRoomThatMatchesAndHasAPlace) {
  const auto nothing = [](Rooms&) {};
  const auto close = [](int room) { return [room](Rooms& r) { r.Change(room, {.open = false}); }; };
  const std::vector<Case> cases{
      {"any room of any size", nothing, {}, 1},
      {"the size asked for", nothing, {{{"gId", "7"}}, 3}, 3},
      {"a property asked for", nothing, {{{"map", "2"}}, 0}, 2},
      {"only within the version", nothing, kGame, 6, "2"},
      {"no other version", nothing, {{{"gId", "7"}}, 0}, 0, "3"},
      {"no size that none has", nothing, {{}, 4}, 0},
      {"no key that is not listed", nothing, {{{"mode", "x"}}, 0}, 0},
      {"no key asked for that is not set", nothing, {{{"gId", "7"}, {"map", ""}}, 0}, 0},
      {"no value that differs", nothing, {{{"gId", "8"}}, 0}, 0},
      {"not a closed room", close(1), kMapOne, 0},
      {"not an invisible room", [](Rooms& r) { r.Change(1, {.visible = false}); }, kGame, 2},
      {"a room opened again, at its age",
       [](Rooms& r) {
         r.Change(1, {.open = false, .visible = false});
         r.Change(1, {.open = true, .visible = true});
       },
       kGame, 1},
      {"a changed value, and not the old one",
       [](Rooms& r) {
         // Takes out both rooms found under map 1, room 1 by its new value and room 3 by closing.
         // Room 4 still has map 1 but does not list it, so nothing is left to find.
         r.Set(1, "map", "2");
         r.Change(3, {.open = false});
       },
       {{{"map", "1"}}, 0},
       0},
      {"a room under its changed value", [](Rooms& r) { r.Set(1, "map", "2"); }, {{{"map", "2"}}, 2}, 1},
      {"a listed key that is set later",
       [](Rooms& r) {
         r.Set(5, "map", "1");
         r.Change(1, {.open = false});
       },
       kMapOne, 5},
      {"a search whose shortest list starts with rooms that fail the rest",
       [](Rooms& r) {
         // Leaves rooms 2 and 5 under map 2 and rooms 1, 3, 4 and 5 under gId 7. The shorter list
         // begins with room 2, which now fails on gId, so the search must go on to room 5 instead
         // of giving up.
         r.Set(5, "map", "2");
         r.Set(2, "gId", "8");
       },
       {{{"gId", "7"}, {"map", "2"}}, 0},
       5},
      {"not a room whose properties were refused",
       [](Rooms& r) { r.Set(1, "map", std::string(kMaxPropertyBytes, 'x')); },
       {{{"map", "1"}}, 2},
       1},
      {"not a full room", [](Rooms& r) { r.JoinAs(kGame); }, kGame, 2},
      {"a room that a member left", [](Rooms& r) { r.Send(r.JoinAs(kGame), wire::Leave{}); }, kGame, 1},
      {"a room whose master left, to the member that stays",
       [](Rooms& r) {
         r.JoinAs(kGame);
         r.Send(r.peers[0], wire::Leave{});
       },
       kGame, 1},
      {"not a removed room", [](Rooms& r) { r.service.Closed(r.peers[0]); }, kMapOne, 0},
      {"a search beyond the bounds of properties",
       nothing,
       {{{"gId", "7"}, {"map", std::string(kMaxPropertyBytes, '1')}}, 0},
       0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Rooms rooms;
    test.before(rooms);
    const Frames answer = rooms.Ask(rooms.Greet("", test.version), test.wish);
    if (test.found) {
      EXPECT_THAT(answer, ElementsAre(HasSubstr("\"room\":\"room-" + std::to_string(test.found) + '"')));
    } else {
      EXPECT_THAT(answer, IsRefusal());
    }
  }
}

TEST(RandomJoin, LeapsOverLongRunsOfRoomsThatMatchOnlyPartly) {
  Bench bench;
  const auto host = [&](rooms::Properties properties) {
    bench.Send(bench.Greet(), wire::Create{2, std::move(properties), {"a", "b"}});
  };
  // The list for a ends up with rooms 1 to 10 and 12 to 22, the list for b with only 11 and 22. A
  // search can thus skip from 1 to 11, on to 12 and from there to 22, where both lists agree.
  for (int i = 0; i < 10; ++i) host({{"a", "1"}});
  host({{"b", "1"}});
  for (int i = 0; i < 10; ++i) host({{"a", "1"}});
  host({{"a", "1"}, {"b", "1"}});
  EXPECT_THAT(bench.Ask(bench.Greet(), wire::JoinRandom{{{"a", "1"}, {"b", "1"}}, 2}),
              ElementsAre(HasSubstr("room-22")));
  EXPECT_THAT(bench.Ask(bench.Greet(), wire::JoinRandom{{{"a", "1"}, {"b", "1"}}, 2}), IsRefusal());
}

// Rooms that each list all but one of the keys a search asks for: every list holds nearly every room.
struct AllButOne : Bench {
  static constexpr int kKeys = 32;

  explicit AllButOne(int rooms) {
    // The key left out cycles with the room's number, so among 600 rooms each of the 32 keys is
    // missing from only 18 or 19, and no single list narrows the search.
    for (int room = 0; room < rooms; ++room) Host(Listing(room % kKeys));
    Forget();
  }
  void Host(const rooms::Properties& properties) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : properties) keys.push_back(key);
    Send(Greet(), wire::Create{2, properties, keys});
  }
  // All the keys but the one left out; -1: all.
  static rooms::Properties Listing(int leftOut = -1) {
    rooms::Properties properties;
    for (int key = 0; key < kKeys; ++key) {
      if (key != leftOut) properties["k" + std::to_string(100 + key)] = "v";
    }
    return properties;
  }
};

TEST(RandomJoin, ABoundedSearchFindsTheOldestMatchAmongTheRoomsItCanLookAt) {
  for (const int before : {50, 600}) {
    SCOPED_TRACE(before);
    AllButOne rooms(before);
    rooms.Host(AllButOne::Listing());
    rooms.Forget();
    const Frames answer = rooms.Ask(rooms.Greet(), wire::JoinRandom{AllButOne::Listing(), 2});
    if (before == 50) {
      EXPECT_THAT(answer, ElementsAre(HasSubstr("\"room\":\"room-51\"")));
    } else {
      EXPECT_THAT(answer, ElementsAre(HasSubstr("no room matches among those it looked at")));
    }
  }
}

// Each search pays for its steps: a burst of searches that walk the index runs out of the budget that more
// easy ones keep.
TEST(RandomJoin, ASearchCostsItsSenderInProportionToItsSteps) {
  AllButOne rooms(600);
  rooms::Properties absent = AllButOne::Listing(0);
  absent["z"] = "v";
  // A hard search takes every step it may, and costs three frames in all.
  const int hard = (kFrameBurst - 1) / 3;
  // No room lists z, so the first search has an empty list to work with and costs about one frame;
  // nearly three times as many fit into the burst as hard ones. None of these searches finds a
  // room, and that matters: a searcher that joined one would have its next searches refused for
  // being in a room.
  for (const auto& [wish, searches, closed] : {std::tuple{absent, 3 * hard - 40, false},
                                               {AllButOne::Listing(), hard - 3, false},
                                               {AllButOne::Listing(), hard + 3, true}}) {
    SCOPED_TRACE(searches);
    TestPeer& searcher = rooms.Greet();
    for (int i = 0; i < searches && !searcher.closed; ++i) rooms.Send(searcher, wire::JoinRandom{wish, 2});
    EXPECT_EQ(searcher.closed, closed);
  }
}

// The frames a connection may still send at once: it sends cheap ones until it is closed.
int FramesLeft(Bench& bench, TestPeer& peer) {
  // Uses the connection up, so it can be asked once per peer. The frame that closes the connection
  // is counted in sent and taken off again at the end. If the connection is never closed, the
  // bound ends the loop with a result of kFrameBurst + 1, more than the tests here expect, so they
  // fail instead of hanging.
  int sent = 0;
  while (!peer.closed && sent <= kFrameBurst + 1) {
    bench.Send(peer, wire::LeaveLobby{});
    ++sent;
  }
  return sent - 1;
}

// A greeted connection has spent one frame of its burst.
constexpr int kLeftAfterHello = kFrameBurst;

TEST(RandomJoin, OnlyTheMessageThatMadeASearchPaysForItsSteps) {
  AllButOne rooms(600);
  TestPeer& before = rooms.Greet();
  TestPeer& searcher = rooms.Greet();
  EXPECT_THAT(rooms.Ask(searcher, wire::JoinRandom{AllButOne::Listing(), 2}),
              ElementsAre(HasSubstr("among those it looked at")));
  TestPeer& after = rooms.Greet();
  // The search took every step it may, and a few that its last move took beyond: over two frames more than
  // its own.
  EXPECT_EQ(FramesLeft(rooms, searcher), kLeftAfterHello - 4);
  EXPECT_EQ(FramesLeft(rooms, before), kLeftAfterHello);
  EXPECT_EQ(FramesLeft(rooms, after), kLeftAfterHello);
}

// Rooms that list one key or the other in runs longer than a search steps through before it leaps: the
// search for both leaps at every run, and each leap costs as many steps as the list's tree is deep.
TEST(RandomJoin, ALeapThroughALongListCostsAsManyStepsAsItsTreeIsDeep) {
  constexpr int kRooms = 4000, kRun = 8;
  Bench bench(1, kMaxRoomConnections, kRooms + 2);
  for (int room = 0; room < kRooms; ++room) {
    // Counting from 0, rooms 0 to 7 list a, 8 to 15 list b, 16 to 23 a again: 500 runs, with 2000
    // rooms in each list and none in both.
    const std::string key = room / kRun % 2 ? "b" : "a";
    bench.Send(bench.Greet(), wire::Create{2, {{key, "v"}}, {key}});
  }
  TestPeer& searcher = bench.Greet();
  EXPECT_THAT(bench.Ask(searcher, wire::JoinRandom{{{"a", "v"}, {"b", "v"}}, 2}),
              ElementsAre(HasSubstr("no room matches among those it looked at")));
  // Spending a little over three frames, say 3.1, leaves a fraction that cannot pay for a whole
  // frame, so four fewer can be sent.
  EXPECT_EQ(FramesLeft(bench, searcher), kLeftAfterHello - 4);
}

TEST(RandomJoin, FindsOnlyRoomsOfThePluginItAsksFor) {
  Bench bench;
  const rooms::Properties game{{"gId", "7"}};
  bench.MakeRoom(bench.Greet(), wire::Create{3, game, {"gId"}, kMatchPluginName});
  bench.Send(bench.Greet(), wire::Create{3, game, {"gId"}});
  // The order matters, because each join takes a place. Room 1 starts with one of its three places
  // taken; the first search makes it two, and the third, which names no plugin, fills it. The
  // empty name asks for a room without a plugin, not for just any room.
  for (const auto& [plugin, found] : std::vector<std::pair<std::optional<std::string>, const char*>>{
           {kMatchPluginName, "room-1"}, {"", "room-2"}, {std::nullopt, "room-1"}, {"Other", nullptr}}) {
    SCOPED_TRACE(plugin.value_or("none"));
    const Frames answer = bench.Ask(bench.Greet(), wire::JoinRandom{game, 0, plugin});
    if (found) {
      EXPECT_THAT(answer, ElementsAre(HasSubstr(found)));
    } else {
      EXPECT_THAT(answer, IsRefusal());
    }
  }
  // Once the match is full, a match search finds no plain room.
  EXPECT_THAT(bench.Ask(bench.Greet(), wire::JoinRandom{game, 0, kMatchPluginName}), IsRefusal());
}

TEST(RandomJoin, RefusesMoreExpectedPropertiesThanARoomMayHave) {
  Bench bench;
  rooms::Properties many;
  for (std::size_t i = 0; i < kMaxProperties; ++i) many["k" + std::to_string(i)] = "v";
  std::vector<std::string> keys;
  for (const auto& [key, value] : many) keys.push_back(key);
  bench.Send(bench.Greet(), wire::Create{2, many, keys});
  EXPECT_THAT(bench.Ask(bench.Greet(), wire::JoinRandom{many, 2}), ElementsAre(HasSubstr("joined")));
  many["z"] = "v";
  EXPECT_THAT(bench.Ask(bench.Greet(), wire::JoinRandom{many, 2}),
              ElementsAre(HasSubstr("too many or too long properties")));
}

TEST(RandomJoin, LeavesOutAMatchOnceItStopsAdmittingMembers) {
  Bench bench;
  TestPeer& host = bench.Greet();
  bench.MakeRoom(host, wire::Create{3, {{"gId", "7"}}, {"gId"}, kMatchPluginName});
  bench.Send(host, wire::Raise{static_cast<unsigned char>(EventCodes::START_TIMER), {"{}"}});
  const wire::JoinRandom wish{{{"gId", "7"}}, 3};
  EXPECT_THAT(bench.Ask(bench.Greet(), wish), ElementsAre(HasSubstr("joined")));
  // Host and guest hold two of the three places, so the refusal after this wait is not for lack of
  // a place.
  bench.Wait(10s);
  EXPECT_THAT(bench.Ask(bench.Greet(), wish), IsRefusal());
}

}  // namespace
}  // namespace kelvor::server
