/*
 * Plays matches through the room service on the simulated clock and checks what the members hear,
 * what is recorded and when deadlines fall. Match seats its members in a room; Start must come
 * before any move is built, because it stores the deal from which MoveOf takes its cards. Heard
 * reads one member's events and discards everybody else's, so a test that needs two members'
 * frames has to take them directly. PointsAt scores a card independently, which lets whole random
 * matches be checked against the scores that the plugin announces.
 */
#include <random>
#include <set>

#include "bench.h"
#include "match_protocol/event_codes.h"
#include "match_protocol/payloads.h"

namespace kelvor::server {
namespace {

using namespace KelvorMatch3MP;
using enum EventCodes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;
using Events = std::vector<std::pair<EventCodes, std::string>>;
using Place = std::pair<int, int>;

// A room whose members all sit in it, seat by seat.
struct Match : Bench {
  // The room's maker is member 0 and its first master; the others join in order, so a member's
  // number is its index in peers. Seats beyond the members are played by bots.
  Match(int seats, int members, std::uint64_t seed = 1) : Bench(seed), seats(seats), members(members) {
    MakeRoom(Greet(), wire::Create{.maxPlayers = seats, .plugin = kMatchPluginName});
    for (int i = 1; i < members; ++i) Send(Greet(), wire::JoinRandom{});
    Forget();
    record.clear();  // The maker's own search, which found nothing.
  }

  // The number is the member's, not its seat: the two differ once another member has become
  // master.
  void Raise(int member, EventCodes code, const std::string& content = "{}") {
    Send(peers[member], wire::Raise{static_cast<unsigned char>(code), {content}});
  }
  void Move(int member, const MoveData& move) { Raise(member, MOVE, move.GetSerializedString()); }
  void EndMove(int member, int seat) { Raise(member, MOVE_END, MoveEndData(seat).GetSerializedString()); }

  // The events that `member` got since the last look; the others' are forgotten.
  Events Heard(int member = 0) {
    Events events;
    for (const std::string& frame : peers[member].Take()) {
      const wire::Reply reply = wire::DecodeReply(frame).value();
      // Replies that are not events, such as answers to joins, are skipped. Of an event the first
      // parameter's text is taken.
      if (const auto* event = std::get_if<wire::Event>(&reply)) {
        events.emplace_back(EventCodes{event->code}, event->params.begin()->second.text);
      }
    }
    Forget();
    return events;
  }

  void Start(int master = 0) {
    // The deal waits for START_TIMER from each member, so all of them send it before the master
    // starts the game.
    for (int member = 0; member < members; ++member) Raise(member, START_TIMER);
    Forget();
    Raise(master, START_GAME, kStartGameContent);
    const Events events = Heard();
    // A failed assertion leaves just this function, with the deal still empty; MoveOf would then
    // throw at its bounds check.
    ASSERT_THAT(events, ElementsAre(Key(START_GAME), Key(CARD_DIST), Key(TOGGLE)));
    deal = Parse<Deal>(events[1].second).value();
  }

  MoveData MoveOf(int seat, int index, Place place) const {
    MoveData move;
    move.PlayerIndex = seat;
    move.CardIndex = index;
    std::tie(move.BoardRow, move.BoardCol) = place;
    // The first four cards lie on the board and the other 48 are dealt in equal runs, seat by
    // seat. With three seats, card 2 of seat 1 is at 4 + 1 * 16 + 2 = 22.
    move.Card = deal.at(4 + seat * (48 / seats) + index);
    return move;
  }

  int seats;
  int members;
  // Empty until Start has run.
  Deal deal;
};

// Counted without the game's rule book.
int PointsAt(const std::map<Place, CardRecord>& board, Place at) {
  int sum = 0, lines = 0;
  // Four directions with three starting points each give the twelve lines of three that can pass
  // through the place.
  for (const auto& [down, across] : {Place{0, 1}, {1, 0}, {1, 1}, {1, -1}}) {
    for (int first = -2; first <= 0; ++first) {
      std::set<int> suits, low, high;
      int cards = 0;
      for (int i = first; i < first + 3; ++i) {
        const auto found = board.find({at.first + down * i, at.second + across * i});
        if (found == board.end()) break;
        ++cards;
        suits.insert(found->second.CardType);
        low.insert(found->second.KelvorCardValue);
        high.insert(found->second.Value);
      }
      if (cards < 3) continue;
      // An ace has 1 as its low value and 14 as its high one, so it can begin a run or end it: 1,
      // 2, 3 spans 2 in the low values and 12, 13, 14 in the high ones. King, ace, two spans 12 in
      // both and is no run.
      const bool run =
          low.size() == 3 && (*low.rbegin() - *low.begin() == 2 || *high.rbegin() - *high.begin() == 2);
      const bool flush = suits.size() == 1;
      const int points = low.size() == 1   ? 100
                         : run             ? (flush ? 60 : 40)
                         : flush           ? 20
                         : low.size() == 2 ? 10
                                           : 0;
      sum += points;
      lines += points > 0;
    }
  }
  // Several scoring lines multiply their sum: 10 and 40 give 50 * 3 = 150, while a single 40 stays
  // 40.
  return lines > 1 ? sum * (lines + 1) : sum;
}

// Each seed plays one match to its end while the test keeps its own board and scores, compared at
// each turn and at the close. Taking remainders of the generator's raw numbers keeps the choices
// repeatable.
TEST(MatchPlugin, SeededMatchesAlwaysEndWithTheScoresOfTheCardsPlayed) {
  std::map<EventCodes, int> endings;
  for (unsigned seed = 0; seed < 60; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 chance(seed);
    const int seats = 2 + seed % 3, members = 1 + chance() % seats;
    const unsigned sleepiness = seed % 5;  // In fifths of the turns.
    // The step at which the last member disconnects, or -1 for never. Needing two members keeps
    // member 0, whose events drive the loop, in the room.
    const int leavesAt = members > 1 && seed % 4 == 0 ? chance() % 40 : -1;
    Match match(seats, members, seed);
    match.Start();
    // Places are row, then column, and follow the order in which the deal lists the four opening
    // cards.
    std::map<Place, CardRecord> board{
        {{2, 3}, match.deal[0]}, {{3, 3}, match.deal[1]}, {{2, 2}, match.deal[2]}, {{3, 2}, match.deal[3]}};
    std::vector<int> scores(seats), played(seats);

    // Start has already consumed the first TOGGLE, so one is queued again by hand. It names no
    // player, which reads as seat 0, and its empty scores are why step 0 skips the comparison.
    std::deque<Events::value_type> events{{TOGGLE, R"({"AllPlayerScores":[]})"}};
    for (int step = 0;; ++step) {
      ASSERT_LT(step, 2000);
      if (step == leavesAt) match.service.Closed(match.peers[members - 1]);
      std::ranges::copy(match.Heard(), std::back_inserter(events));
      if (events.empty()) {
        // With nothing left to handle, the clock jumps exactly to the next deadline, which brings
        // a bot's move or a time-out. A match that was stuck without a deadline would throw here.
        match.Wait(match.service.NextDeadline().value() - match.now);
        continue;
      }
      // The binding copies the event, so it outlives the pop.
      const auto [code, text] = events.front();
      events.pop_front();
      if (code == TOGGLE) {
        const ToggleData toggle = Parse<ToggleData>(text).value();
        const int seat = toggle.PlayerIndex;
        ASSERT_TRUE(step == 0 || toggle.AllPlayerScores == scores);
        ASSERT_LT(played[seat], 48 / seats);
        // A bot's seat needs no help, and a sleeping player stays silent so that its turn times
        // out. Sleepiness 0 never sleeps; 4 sleeps four turns in five.
        if (seat >= members || chance() % 5 < sleepiness) continue;
        // This place is taken from the start, so the loop draws at least once.
        Place place{2, 2};
        while (board.contains(place)) place = {chance() % 5, chance() % 8};
        match.Move(seat, match.MoveOf(seat, played[seat], place));
      } else if (code == MOVE) {
        const MoveData move = Parse<MoveData>(text).value();
        if (move.CardIndex == kTimedOutCardIndex) continue;
        const Place place{move.BoardRow, move.BoardCol};
        // A seat that has played n cards may play index n + 3 at most: 0 to 3 on its first move.
        // Time-outs were skipped above and do not count as cards played.
        ASSERT_LT(move.CardIndex, played[move.PlayerIndex]++ + 4);
        ASSERT_EQ(move.Card, match.MoveOf(move.PlayerIndex, move.CardIndex, place).Card);
        // The card must be on the board before it is scored, since PointsAt looks it up there
        // along with its neighbours.
        ASSERT_TRUE(board.emplace(place, *move.Card).second);
        scores[move.PlayerIndex] += PointsAt(board, place);
        // One time in eight member 0 does not report the end of the move, so the match has to go
        // on by its own deadline.
        for (int member = chance() % 8 == 0; member < members; ++member)
          match.EndMove(member, move.PlayerIndex);
      } else if (code != MOVE_END) {
        EXPECT_EQ(Parse<HaltData>(text).value().playerScores, scores);
        // Without sleepers a match that nobody leaves ends on a full board of 5 * 8 = 40 places:
        // the hands hold 48 cards for the 36 that are free.
        EXPECT_TRUE(code == HALT || sleepiness > 0 || board.size() == 40);
        ++endings[code];
        break;
      }
    }
    EXPECT_FALSE(match.service.NextDeadline());
  }
  // Over all the seeds both endings must have occurred, and no other.
  EXPECT_THAT(endings, ElementsAre(Key(HALT), Key(GAME_END)));
}

TEST(MatchPlugin, ACheatChangesNothingAndReachesNobody) {
  Match match(3, 2);
  match.Raise(1, START_GAME, kStartGameContent);
  EXPECT_THAT(match.Heard(), IsEmpty());
  match.Start();

  MoveData misnamed = match.MoveOf(0, 0, {0, 0}), unnamed = misnamed, timeOut = misnamed;
  misnamed.Card = match.MoveOf(0, 1, {}).Card;
  unnamed.Card.reset();
  timeOut.CardIndex = kTimedOutCardIndex;
  // In turn: a card that is not the one at its index, no card, a time-out claimed by a player,
  // another seat's move, an index past the first four, a taken place, and a row and a column off
  // the board.
  for (const MoveData& move :
       {misnamed, unnamed, timeOut, match.MoveOf(1, 0, {0, 0}), match.MoveOf(0, 4, {0, 0}),
        match.MoveOf(0, 0, {2, 3}), match.MoveOf(0, 0, {5, 0}), match.MoveOf(0, 0, {0, -1})}) {
    match.Move(0, move);
  }
  match.Move(1, match.MoveOf(1, 0, {0, 0}));
  match.Move(1, match.MoveOf(0, 0, {0, 0}));
  for (EventCodes code :
       {START_GAME, CARD_DIST, MOVE, TOGGLE, MOVE_END, HALT, FORCE_KICK, START_TIMER, GAME_END}) {
    match.Raise(0, code);
  }
  // Heard would discard the other member's frames, so both are taken directly.
  EXPECT_THAT(match.peers[0].Take(), IsEmpty());
  EXPECT_THAT(match.peers[1].Take(), IsEmpty());

  // A proper move still works after all that. The second move, the repeated end and the end for
  // the wrong seat add nothing to what member 1 hears.
  match.Move(0, match.MoveOf(0, 0, {0, 0}));
  match.Move(0, match.MoveOf(0, 1, {0, 1}));
  match.EndMove(0, 0);
  match.EndMove(0, 0);
  match.EndMove(1, 1);
  EXPECT_THAT(match.Heard(1), ElementsAre(Key(MOVE), Key(MOVE_END)));
  // The turn passes once the last member has reported the end.
  match.EndMove(1, 0);
  EXPECT_THAT(match.Heard(),
              ElementsAre(Key(MOVE_END), Pair(TOGGLE, R"({"PlayerIndex":1,"AllPlayerScores":[0,0,0]})")));

  // The third seat has no member, yet a newcomer is refused once the match has begun, even after
  // this request.
  match.Send(match.peers[1], wire::SetRoom{{.open = true}});
  EXPECT_THAT(match.Ask(match.Greet(), wire::JoinRandom{}), IsRefusal());
}

// What was judged is what the others see: none of the sender's own fields, and nothing of a payload that
// gives a key twice.
TEST(MatchPlugin, RelaysAMoveAndItsEndInItsOwnWords) {
  Match match(2, 2);
  match.Start();
  const MoveData move = match.MoveOf(0, 0, {0, 0});
  std::string text = move.GetSerializedString();
  // A key said twice is not the match's to pick from: such a move reaches nobody.
  std::string twice = text;
  // The first pair names row 2, column 3, which is taken, and the later one the free corner, so
  // the verdict would depend on which pair a reader picks.
  twice.insert(1, R"("BoardCol":3,"BoardRow":2,)");
  match.Raise(0, MOVE, twice);
  match.Raise(0, MOVE_END, R"({"PlayerIndex":1,"PlayerIndex":0})");
  EXPECT_THAT(match.Heard(1), IsEmpty());
  // Fields of the sender's own pass no further than the match.
  text.insert(text.size() - 1, R"(,"Extra":[1,2])");
  match.Raise(0, MOVE, text);
  match.Raise(0, MOVE_END, R"({"PlayerIndex":0,"Extra":{}})");
  EXPECT_THAT(match.Heard(1), ElementsAre(Pair(MOVE, move.GetSerializedString()),
                                          Pair(MOVE_END, MoveEndData(0).GetSerializedString())));
}

// Over many seeds every card reaches every place of the deal, and each sometimes keeps its own.
TEST(MatchPlugin, ShufflesFairly) {
  constexpr int kSeeds = 800;
  const auto pack = rules::StandardPack();
  std::vector<std::vector<int>> placed(rules::kPackSize, std::vector<int>(rules::kPackSize));
  for (unsigned seed = 0; seed < kSeeds; ++seed) {
    Match match(2, 1, seed);
    match.Start();
    ASSERT_EQ(match.deal.size(), pack.size());
    for (std::size_t place = 0; place < pack.size(); ++place) {
      const auto card = std::ranges::find(pack, match.deal[place].ToCard().value()) - pack.begin();
      ++placed[card][place];
    }
  }
  for (int card = 0; card < rules::kPackSize; ++card) {
    for (int place = 0; place < rules::kPackSize; ++place) {
      // About 15 times each; a count this far off is all but impossible by chance.
      EXPECT_GE(placed[card][place], 2) << card << " at " << place;
      EXPECT_LE(placed[card][place], 40) << card << " at " << place;
    }
  }
}

TEST(MatchPlugin, RecordsEachEventItDrops) {
  const std::vector<std::pair<std::function<void(Match&)>, std::string>> cases{
      {[](Match& match) { match.Raise(1, START_GAME); }, "#2 10.0.0.1:1002: START_GAME not from the master"},
      {[](Match& match) { match.Raise(0, START_GAME), match.Raise(0, START_GAME); },
       "#1 10.0.0.1:1001: START_GAME again"},
      {[](Match& match) { match.Raise(1, START_TIMER), match.Raise(1, START_TIMER); },
       "#2 10.0.0.1:1002: START_TIMER again"},
      {[](Match& match) { match.Start(), match.Raise(0, START_GAME); },
       "#1 10.0.0.1:1001: START_GAME after the deal"},
      {[](Match& match) { match.Start(), match.Raise(1, START_TIMER); },
       "#2 10.0.0.1:1002: START_TIMER after the deal"},
      {[](Match& match) { match.Start(), match.Raise(0, TOGGLE); },
       "#1 10.0.0.1:1001: event 40 is not a member's"},
      {[](Match& match) {
         match.Start(), match.Move(1, match.MoveOf(1, 0, {0, 0}));
       },
       "#2 10.0.0.1:1002: MOVE out of turn"},
      {[](Match& match) {
         match.Start(), match.Move(0, match.MoveOf(0, 0, {5, 0}));
       },
       "#1 10.0.0.1:1001: MOVE that the hand or the board does not allow"},
      {[](Match& match) { match.Start(), match.EndMove(0, 0); },
       "#1 10.0.0.1:1001: MOVE_END with no move to show"},
      {[](Match& match) {
         match.Start(), match.Move(0, match.MoveOf(0, 0, {0, 0})), match.EndMove(1, 1);
       },
       "#2 10.0.0.1:1002: MOVE_END for another seat"},
      {[](Match& match) {
         // Member 1 has not reported yet, so the move is still being shown when the repeat
         // arrives.
         match.Start(), match.Move(0, match.MoveOf(0, 0, {0, 0})), match.EndMove(0, 0), match.EndMove(0, 0);
       },
       "#1 10.0.0.1:1001: MOVE_END again"},
  };
  for (const auto& [cheat, line] : cases) {
    SCOPED_TRACE(line);
    Match match(3, 2);
    cheat(match);
    // Exactly one line is expected, so the proper steps leading up to each cheat must record
    // nothing.
    EXPECT_THAT(match.record, ElementsAre("dropped " + line));
  }
}

TEST(MatchPlugin, KicksWhenTheStartStallsOrSomebodyLeavesDuringIt) {
  for (const bool leaves : {false, true}) {
    Match match(2, 2);
    // Member 1 sends no START_TIMER, so the start stalls although the master has asked for the
    // game.
    match.Raise(0, START_TIMER);
    match.Raise(0, START_GAME);
    EXPECT_THAT(match.Ask(match.peers[1], wire::ClaimMaster{}), IsRefusal());
    match.Wait(7999ms);
    EXPECT_THAT(match.Heard(), ElementsAre(Key(START_TIMER), Key(START_GAME)));
    // Either the member leaves or the last millisecond of the eight seconds passes; the
    // START_TIMER that follows comes too late to bring a deal.
    leaves ? match.service.Closed(match.peers[1]) : match.Wait(1ms);
    match.Raise(1, START_TIMER);
    EXPECT_THAT(match.Heard(), ElementsAre(Key(FORCE_KICK)));
  }
}

TEST(MatchPlugin, SeatsFollowTheRingFromTheMaster) {
  Match match(3, 3);
  // With member 1 as master the seats run 1, 2, 0: member 1 has seat 0, member 2 seat 1 and member
  // 0 seat 2, which is the index that HALT reports.
  match.Send(match.peers[1], wire::ClaimMaster{});
  match.Start(/*master=*/1);
  match.Move(1, match.MoveOf(0, 0, {0, 0}));
  match.Send(match.peers[0], wire::Leave{});
  EXPECT_THAT(match.Heard(2),
              ElementsAre(Key(MOVE), Pair(HALT, R"({"disconnectedPlayerIdx":2,"playerScores":[0,0,0]})")));
}

TEST(MatchPlugin, KeepsItsTimes) {
  // Checks a deadline to the millisecond: silence until 1 ms before it, then the events.
  const auto heardAfter = [](Match& match, Time time) {
    match.Wait(time - 1ms);
    EXPECT_THAT(match.Heard(), IsEmpty());
    match.Wait(1ms);
    return match.Heard();
  };
  Match withBot(2, 1);
  withBot.Start();
  EXPECT_THAT(
      heardAfter(withBot, 33s),
      ElementsAre(Pair(MOVE, R"({"PlayerIndex":0,"CardIndex":-1,"BoardCol":0,"BoardRow":0,"Card":null})"),
                  Key(TOGGLE)));
  EXPECT_THAT(heardAfter(withBot, 2500ms), ElementsAre(Key(MOVE)));
  // The only member never reports the end of the bot's move, so the turn passes after 35 seconds.
  EXPECT_THAT(heardAfter(withBot, 35s), ElementsAre(Key(TOGGLE)));

  Match asleep(2, 2);
  asleep.Start();
  for (int turn = 1; turn <= 6; ++turn) {
    // The sixth time-out in a row, counted over both players, brings GAME_END in place of TOGGLE.
    EXPECT_THAT(heardAfter(asleep, 33s), ElementsAre(Key(MOVE), Key(turn < 6 ? TOGGLE : GAME_END)));
  }

  // Only time-outs in a row end the game: each card played starts the count again.
  Match halfAsleep(2, 2);
  halfAsleep.Start();
  for (int turn = 0; turn < 8; ++turn) {
    halfAsleep.Move(0, halfAsleep.MoveOf(0, turn, {0, turn}));
    halfAsleep.EndMove(0, 0);
    // With both reports in, the turn passes at once, and the 33 seconds run from here.
    halfAsleep.EndMove(1, 0);
    halfAsleep.Forget();
    EXPECT_THAT(heardAfter(halfAsleep, 33s), ElementsAre(Key(MOVE), Key(TOGGLE))) << turn;
  }
}

TEST(MatchPayloads, HaveTheirFixedFormAndAreReadStrictly) {
  const std::string text =
      R"({"PlayerIndex":1,"CardIndex":2,"BoardCol":3,"BoardRow":1,"Card":{"CardType":2,"Value":14,"KelvorCardValue":1}})";
  const MoveData move = Parse<MoveData>(text).value();
  EXPECT_EQ(move.Card->ToCard(), rules::Card(rules::Suit::Heart, rules::kAce));
  EXPECT_EQ(move.GetSerializedString(), text);
  EXPECT_FALSE(Parse<MoveData>("{}").value().Card);
  // 4294967296 is 2 to the 32nd, which would wrap to 0 in 32 bits; it must be rejected, not
  // shortened.
  for (const char* bad :
       {"2", "", "[]", R"({"CardIndex":"1"})", R"({"BoardRow":4294967296})", R"({"Card":3})"}) {
    EXPECT_FALSE(Parse<MoveData>(bad)) << bad;
  }
}

}  // namespace
}  // namespace kelvor::server
