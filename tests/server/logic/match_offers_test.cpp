// Which rooms of the match a search is offered: those made as the game makes them, while they are young, a
// few of a group at once, and none of a group that lately spoiled one.
#include "bench.h"
#include "match_protocol/event_codes.h"
#include "match_protocol/payloads.h"

namespace kelvor::server {
namespace {

using namespace KelvorMatch3MP;
using testing::ElementsAre;
using testing::IsEmpty;

const rooms::Properties kGame{{"gId", "1005"}};
const wire::Create kRoom{2, kGame, {"gId"}, kMatchPluginName};
const wire::JoinRandom kSearch{kGame, 2, kMatchPluginName};

struct Offers : Bench {
  // A player from `host` who searches as the game does and then makes a room; the room's name.
  TestPeer& Maker(const std::string& host) {
    TestPeer& maker = Greet("", "1", host);
    MakeRoom(maker, kRoom);
    return maker;
  }
  // The room that a searcher from `host` lands in, or "" when it is refused.
  std::string Found(const std::string& host = "10.9.9.9") { return FoundBy(Greet("", "1", host)); }
  std::string FoundBy(TestPeer& searcher) {
    const Frames answer = Ask(searcher, kSearch);
    const std::optional<wire::Reply> reply = wire::DecodeReply(answer.at(0));
    const auto* joined = std::get_if<wire::Joined>(&*reply);
    return joined ? joined->room : "";
  }
  // Every room that searchers from `host` land in, one after the other, until one is refused.
  std::vector<std::string> FoundAll(const std::string& host = "10.9.9.9") {
    std::vector<std::string> found;
    for (std::string room; found.size() < 20 && !(room = Found(host)).empty();) found.push_back(room);
    return found;
  }
  void Raise(TestPeer& member, EventCodes code, std::string content) {
    Send(member, wire::Raise{static_cast<unsigned char>(code), {std::move(content)}});
  }
  // The master and its guest, in a room of two.
  void Start(TestPeer& master, TestPeer& guest) {
    Raise(master, EventCodes::START_TIMER, StartTimerData(0).GetSerializedString());
    Raise(guest, EventCodes::START_TIMER, StartTimerData(1).GetSerializedString());
    Raise(master, EventCodes::START_GAME, kStartGameContent);
  }
  std::vector<std::string> Spoils() const {
    std::vector<std::string> lines;
    std::ranges::copy_if(record, std::back_inserter(lines),
                         [](const auto& line) { return line.starts_with("spoiled"); });
    return lines;
  }
};

TEST(MatchOffers, OnlyARoomMadeJustAfterAFruitlessSearchForItsPluginIsOfferedAndOnlyWhileItIsYoung) {
  struct Case {
    const char* name;
    std::optional<std::string> searched;  // The plugin the maker searched for first; none: it did not search.
    Time before;                          // How long before it made the room.
    bool offered;
  };
  for (const Case& c :
       {Case{"made by hand", std::nullopt, 0s, false}, Case{"after a search for any room", "", 0s, false},
        Case{"after a search for another plugin", "Other", 0s, false},
        Case{"after a search that is stale", kMatchPluginName, kFreshSearch + 1s, false},
        Case{"as the game makes it", kMatchPluginName, 2s, true}}) {
    SCOPED_TRACE(c.name);
    Offers bench;
    TestPeer& maker = bench.Greet("", "1", "10.0.0.1");
    if (c.searched) bench.Send(maker, wire::JoinRandom{kGame, 2, *c.searched});
    bench.Wait(c.before);
    bench.Send(maker, kRoom);
    EXPECT_EQ(bench.Found(), c.offered ? "room-1" : "");
  }

  // One search makes one offered room; and a room stops being offered once it has waited long enough for
  // the game to have seated a bot.
  Offers bench;
  TestPeer& maker = bench.Maker("10.0.0.1");
  bench.Send(maker, wire::Leave{});
  bench.Send(maker, kRoom);
  EXPECT_EQ(bench.Found(), "");
  bench.Send(maker, wire::Leave{});
  bench.Maker("10.0.0.2");
  bench.Wait(kOfferTime - 1s);
  TestPeer& late = bench.Greet("", "1", "10.0.0.3");
  bench.MakeRoom(late, kRoom);
  bench.Wait(1s);
  EXPECT_EQ(bench.Found(), "room-4") << "room-3 is past its time";
}

TEST(MatchOffers, AGroupHasAFewRoomsWaitingAtOnceTheRestInTurnAndOneMoreForEachMatchBegunWithAnother) {
  Offers bench;
  // Rooms of another game wait for a player too, and no searcher of this one fills them.
  int otherGames = 0;
  const auto waitUnfilled = [&] {
    TestPeer& maker = bench.Greet("", "1", "10.0.0.1");
    const rooms::Properties game{{"gId", "other " + std::to_string(++otherGames)}};
    bench.Send(maker, wire::JoinRandom{game, 2, kMatchPluginName});
    bench.Send(maker, wire::Create{2, game, {"gId"}, kMatchPluginName});
  };
  const auto makeRooms = [&](int count) {
    for (int i = 0; i < count; ++i) bench.Maker("10.0.0.1");
  };
  const auto rooms = [](int first, int last) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) names.push_back("room-" + std::to_string(n));
    return names;
  };
  for (int i = 0; i < 3; ++i) waitUnfilled();
  bench.Maker("10.0.0.1");  // room-4 is one too many: it waits its turn.
  bench.Maker("10.0.0.2");  // Another group's: room-5.
  EXPECT_EQ(bench.FoundAll(), rooms(5, 5));
  bench.Send(bench.peers.at(0), wire::Leave{});
  EXPECT_EQ(bench.FoundAll(), rooms(4, 4));
  bench.Send(bench.peers.at(1), wire::Leave{});
  bench.Send(bench.peers.at(2), wire::Leave{});

  // A full room no longer counts. A crowd behind one address fills its own rooms, and each that it fills
  // makes way for the next; one that others fill makes way for none, so a stranger's rooms that catch players
  // do not lead more of them in.
  makeRooms(6);
  EXPECT_EQ(bench.FoundAll("10.0.0.1"), rooms(6, 11));
  makeRooms(4);
  EXPECT_EQ(bench.FoundAll(), rooms(12, 14));

  // A match begun with a player of another group: its group may have one more waiting.
  TestPeer& master = bench.Maker("10.0.0.1");  // room-16
  TestPeer& guest = bench.Greet("", "1", "10.0.0.5");
  ASSERT_EQ(bench.FoundBy(guest), "room-16");
  bench.Start(master, guest);
  EXPECT_EQ(bench.FoundAll(), rooms(15, 15)) << "the held room takes the place that the match has left";
  for (int i = 0; i < 3; ++i) waitUnfilled();  // Rooms 17 to 19.
  bench.Maker("10.0.0.1");                     // room-20: a fourth.
  EXPECT_EQ(bench.FoundAll(), rooms(20, 20));
  EXPECT_THAT(bench.Spoils(), IsEmpty());
}

// As the game closes its room when it seats a bot: the room waits for nobody, so it makes way at once, and
// opened again it is not offered.
TEST(MatchOffers, ARoomClosedByItsMasterMakesWayAtOnceAndIsNotOfferedAgain) {
  Offers bench;
  TestPeer& first = bench.Maker("10.0.0.1");
  bench.Maker("10.0.0.1");
  bench.Maker("10.0.0.1");
  bench.Maker("10.0.0.1");  // room-4 waits its turn.
  bench.Send(first, wire::SetRoom{{.open = false}});
  bench.Send(first, wire::SetRoom{{.open = true}});
  EXPECT_EQ(bench.FoundAll(), (std::vector<std::string>{"room-2", "room-3", "room-4"}));
  EXPECT_THAT(bench.Spoils(), IsEmpty());
}

TEST(MatchOffers, ARoomSpoiledBeforeItsStartTakesTheRoomsOfTheSpoilersGroupOutOfTheSearchesForAWhile) {
  struct Case {
    const char* name;
    std::function<void(Offers&, TestPeer& maker, TestPeer& guest)> spoil;
    std::string debtor;  // The spoiler's group.
    std::string line;
    std::vector<std::string> offeredThen;  // Once the debtor and another group have made a room each.
  };
  const std::vector<Case> cases{
      {"its maker leaves as somebody enters",
       [](Offers& bench, TestPeer& maker, TestPeer&) { bench.Send(maker, wire::Leave{}); },
       "10.0.0.1",
       "spoiled #1 10.0.0.1:1001: left its room of the match before the start, with others inside",
       {"room-4"}},
      {"its maker keeps it full and never starts",
       [](Offers& bench, TestPeer&, TestPeer& guest) {
         bench.Wait(kStartTime - 1s);
         EXPECT_THAT(bench.Spoils(), IsEmpty());
         bench.Wait(1s);
         bench.Send(guest, wire::Leave{});  // Once it gives up, the room was spoiled already, and not by it.
       },
       "10.0.0.1",
       "spoiled #1 10.0.0.1:1001: kept its full room of the match from starting",
       {"room-4"}},
      {"its guest leaves before the start",
       [](Offers& bench, TestPeer&, TestPeer& guest) { bench.Send(guest, wire::Leave{}); },
       "10.0.0.5",
       "spoiled #3 10.0.0.5:1003: left its room of the match before the start, with others inside",
       {"room-1", "room-2", "room-4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Offers bench;
    TestPeer& maker = bench.Maker("10.0.0.1");
    bench.Maker("10.0.0.1");  // room-2, offered too.
    TestPeer& guest = bench.Greet("", "1", "10.0.0.5");
    ASSERT_EQ(bench.FoundBy(guest), "room-1");
    // The record's line survives a flood of others.
    for (int i = 0; i < 2 * kRecordLinesPerSecond; ++i)
      bench.Send(bench.Greet(), wire::JoinRandom{{{"gId", "none"}}, 2, kMatchPluginName});
    c.spoil(bench, maker, guest);
    EXPECT_THAT(bench.Spoils(), ElementsAre(c.line));

    // The spoiler's group has its waiting rooms withdrawn and its new ones not offered; others' are as
    // before.
    bench.Maker(c.debtor);
    bench.Maker("10.0.0.2");
    EXPECT_EQ(bench.FoundAll(), c.offeredThen);
    // A player of that group still searches, plays and makes rooms: nothing is refused it.
    TestPeer& neighbour = bench.Greet("", "1", c.debtor);
    bench.Maker("10.0.0.3");
    EXPECT_EQ(bench.FoundBy(neighbour), "room-5");

    // Forgiven in time.
    bench.Wait(kForgiveTime);
    for (TestPeer& peer : bench.peers) bench.Send(peer, wire::Leave{});
    bench.Maker(c.debtor);
    EXPECT_EQ(bench.Found(), "room-6");
  }
}

TEST(MatchOffers, PlayersWhoPlayAsTheGameDoesSpoilNothingEvenBehindOneAddress) {
  Offers bench;
  // A pair of one address whose match begins just before its room has been full for too long, a pair of two
  // addresses, and a player who waits alone and takes a bot.
  TestPeer& master = bench.Maker("10.0.0.1");
  TestPeer& guest = bench.Greet("", "1", "10.0.0.1");
  ASSERT_EQ(bench.FoundBy(guest), "room-1");
  bench.Wait(kStartTime - 1s);
  bench.Start(master, guest);
  TestPeer& other = bench.Maker("10.0.0.1");
  TestPeer& outsider = bench.Greet("", "1", "10.0.0.2");
  ASSERT_EQ(bench.FoundBy(outsider), "room-2");
  bench.Start(other, outsider);
  TestPeer& alone = bench.Maker("10.0.0.1");
  bench.Wait(6s);
  bench.Send(alone, wire::SetRoom{{.open = false, .visible = false}});
  bench.Raise(alone, EventCodes::START_TIMER, StartTimerData(0).GetSerializedString());
  bench.Raise(alone, EventCodes::START_GAME, kStartGameContent);
  bench.Wait(kStartTime);
  for (TestPeer& peer : bench.peers) bench.Send(peer, wire::Leave{});  // All begun: leaving spoils nothing.

  EXPECT_THAT(bench.Spoils(), IsEmpty());
  bench.Maker("10.0.0.1");
  EXPECT_EQ(bench.Found(), "room-4");
}

}  // namespace
}  // namespace kelvor::server
