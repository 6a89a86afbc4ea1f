/*
 * Runs one match inside a room as a state machine whose steps are started by a member's event, a
 * member leaving or a deadline passing. START_GAME and START_TIMER lead to DealIfReady, which
 * fixes the seats and opens the first turn. From there OpenTurn, Play and NextTurn take turns
 * until Finish. Each change of phase goes through Enter, which sets the phase and its deadline
 * together and empties `heard`. An event is checked against phase, sender and content before it
 * changes the match or reaches the other members.
 */
#include "server/match/match_plugin.h"

#include <algorithm>

#include "server/rooms/room.h"

namespace kelvor::server {
namespace {

using namespace KelvorMatch3MP;
using rooms::wire::Raise;

// Members give up 10 s after their scene started, so they hear of it from the server first.
constexpr Time kStartTimeout = std::chrono::seconds(8);
// The longest wait for every MOVE_END. After it OnDeadline opens the next turn, so a member who
// never reports cannot hold up the others.
constexpr Time kShowTimeout = std::chrono::seconds(35);
// Counted in rounds of all seats: a room of four ends after 3 * 4 = 12 turns in a row without a
// card, a room of two after 6.
constexpr int kMaxEmptyRounds = 3;
constexpr char kNoPayload[] = "{}";

// Walks down from the last card and swaps each with one at or below it. The draw includes i
// itself, so a card may stay where it is; without that some orders could never come up.
Table::Pack Shuffled(Random& random) {
  Table::Pack pack = rules::StandardPack();
  for (int i = rules::kPackSize - 1; i > 0; --i) std::swap(pack[i], pack[random.Range(0, i + 1)]);
  return pack;
}

}  // namespace

// The closure owns the generator, so one operator seed gives each room a seed of its own,
// repeatable as long as rooms are made in the same order. A refused name or size returns before
// the draw and does not shift the seeds of later rooms.
PluginFactory MatchPlugins(const MatchOptions& options) {
  return [options, seeds = Random(options.seed)](const std::string& name,
                                                 Room& room) mutable -> std::unique_ptr<Plugin> {
    if (name != kMatchPluginName || room.MaxPlayers() < kMinSeats || room.MaxPlayers() > kMaxSeats) {
      return nullptr;
    }
    MatchOptions own = options;
    own.seed = seeds.Next();
    return std::make_unique<MatchPlugin>(room, own);
  };
}

MatchPlugin::MatchPlugin(Room& room, const MatchOptions& options)
    : room(room), options(options), random(options.seed) {}

void MatchPlugin::OnRaise(int sender, const Raise& event, Time now) {
  switch (static_cast<EventCodes>(event.code)) {
    case EventCodes::START_GAME:
      return OnStartGame(sender, event, now);
    case EventCodes::START_TIMER:
      return OnStartTimer(sender, event, now);
    case EventCodes::MOVE:
      return OnMove(sender, event, now);
    case EventCodes::MOVE_END:
      return OnMoveEnd(sender, event, now);
    default:
      return room.Drop(sender, "event " + std::to_string(event.code) + " is not a member's", now);
  }
}

// Leaving while members gather or after the end changes nothing here. Between the first
// START_TIMER and the deal it ends the match without scores, as there is no table yet; after the
// deal it ends with them. The index sent is the seat, not the actor: with seatedActors {3, 1, 2},
// actor 1 leaving gives 1.
void MatchPlugin::OnMemberLeft(int actor) {
  if (phase == Phase::Starting) {
    Finish(EventCodes::FORCE_KICK, kNoPayload);
  } else if (phase == Phase::Turn || phase == Phase::Showing) {
    HaltData halt;
    halt.disconnectedPlayerIdx =
        static_cast<int>(std::ranges::find(seatedActors, actor) - seatedActors.begin());
    halt.playerScores = table->Scores();
    Finish(EventCodes::HALT, halt.GetSerializedString());
  }
}

// Gathering and Over have no deadline, so the last two branches are reached in Phase::Turn only.
void MatchPlugin::OnDeadline(Time now) {
  if (phase == Phase::Starting) {
    Finish(EventCodes::FORCE_KICK, kNoPayload);
  } else if (phase == Phase::Showing) {
    NextTurn(now);
  } else if (IsBotsTurn()) {
    PlayBot(now);
  } else {
    TimeOut(now);
  }
}

void MatchPlugin::OnStartGame(int sender, const Raise& event, Time now) {
  if (!AdmitsMembers()) return room.Drop(sender, "START_GAME after the deal", now);
  if (sender != room.Master()) return room.Drop(sender, "START_GAME not from the master", now);
  // Only the same sender is refused. If the master changes while members gather, the new one sends
  // its own START_GAME and takes over startedBy.
  if (startedBy == sender) return room.Drop(sender, "START_GAME again", now);
  startedBy = sender;
  room.PassOn(sender, event);
  DealIfReady(now);
}

void MatchPlugin::OnStartTimer(int sender, const Raise& event, Time now) {
  // This must come before the insert below, because Enter empties `heard` and would lose the first
  // sender.
  if (phase == Phase::Gathering) Enter(Phase::Starting, now + kStartTimeout);
  if (phase != Phase::Starting) return room.Drop(sender, "START_TIMER after the deal", now);
  if (!heard.insert(sender).second) return room.Drop(sender, "START_TIMER again", now);
  room.PassOn(sender, event);
  DealIfReady(now);
}

void MatchPlugin::OnMove(int sender, const Raise& event, Time now) {
  // IsBotsTurn comes before the lookup: a bot's seat lies past the end of seatedActors.
  if (phase != Phase::Turn || IsBotsTurn() || seatedActors[seat] != sender)
    return room.Drop(sender, "MOVE out of turn", now);
  const std::optional<MoveData> move = Parse<MoveData>(event.content.text);
  if (!move || move->PlayerIndex != seat || !table->IsLegal(*move))
    return room.Drop(sender, "MOVE that the hand or the board does not allow", now);
  PassOn(sender, event.code, *move);
  Play(*move, now);
}

void MatchPlugin::OnMoveEnd(int sender, const Raise& event, Time now) {
  if (phase != Phase::Showing) return room.Drop(sender, "MOVE_END with no move to show", now);
  const std::optional<MoveEndData> end = Parse<MoveEndData>(event.content.text);
  if (!end || end->PlayerIndex != seat) return room.Drop(sender, "MOVE_END for another seat", now);
  if (!heard.insert(sender).second) return room.Drop(sender, "MOVE_END again", now);
  PassOn(sender, event.code, *end);
  // If the deadline came first, the phase is already Turn, and a late MOVE_END is refused above.
  if (HeardFromAll()) NextTurn(now);
}

// Called after both START_GAME and START_TIMER, so the last one needed starts the deal, whichever
// it is. Comparing startedBy with the present master ignores a START_GAME from one who has since
// been replaced.
void MatchPlugin::DealIfReady(Time now) {
  if (startedBy != room.Master() || !HeardFromAll()) return;
  // The master takes seat 0 and the others follow round the ring. Seats from seatedActors.size()
  // up to MaxPlayers() belong to bots: two members in a room of four leave seats 2 and 3 to them.
  for (int actor = room.Master(); seatedActors.size() < room.Members().size();) {
    seatedActors.push_back(actor);
    actor = rooms::NextInRing(room.Members(), actor).actor;
  }
  const Table::Pack pack = Shuffled(random);
  table.emplace(pack, room.MaxPlayers());
  Deal deal;
  std::ranges::transform(pack, std::back_inserter(deal), CardRecord::Of);
  room.Change({.open = false});
  Announce(EventCodes::CARD_DIST, Serialize(deal));
  OpenTurn(now);
}

// Needs `seat` and the table to be set already: the seat decides which of the two delays applies,
// and the scores go out with the toggle.
void MatchPlugin::OpenTurn(Time now) {
  Enter(Phase::Turn, now + (IsBotsTurn() ? options.botDelay : options.turnTimeout));
  ToggleData toggle;
  toggle.PlayerIndex = seat;
  toggle.AllPlayerScores = table->Scores();
  Announce(EventCodes::TOGGLE, toggle.GetSerializedString());
}

// Takes a move already found legal, or one the table chose itself, and already sent to the
// members. A card played starts the count of empty turns afresh.
void MatchPlugin::Play(const MoveData& move, Time now) {
  table->Play(move);
  turnsWithoutCard = 0;
  Enter(Phase::Showing, now + kShowTimeout);
}

void MatchPlugin::PlayBot(Time now) {
  // Ties the bot's choices to the same generator as the shuffle, so a room's seed repeats both.
  const MoveData move = table->GreedyMove(seat, [this](int count) { return random.Range(0, count); });
  Announce(EventCodes::MOVE, move.GetSerializedString());
  Play(move, now);
}

// Members show no move for a time-out and send no MOVE_END, so the next turn opens at once.
void MatchPlugin::TimeOut(Time now) {
  MoveData move;
  move.PlayerIndex = seat;
  move.CardIndex = kTimedOutCardIndex;
  Announce(EventCodes::MOVE, move.GetSerializedString());
  // The table is left alone, so the seat keeps its cards and only this count brings an absent
  // table to its end.
  ++turnsWithoutCard;
  NextTurn(now);
}

// Finds the next seat that still has cards, wrapping round: of three seats, 2 is followed by 0. A
// skipped seat counts as a turn without a card too, so the loop ends even if no seat can go on.
void MatchPlugin::NextTurn(Time now) {
  const int seats = room.MaxPlayers();
  for (; !table->IsPlayedOut() && turnsWithoutCard < kMaxEmptyRounds * seats; ++turnsWithoutCard) {
    seat = (seat + 1) % seats;
    if (table->HasCards(seat)) return OpenTurn(now);
  }
  GameEnd end;
  end.playerScores = table->Scores();
  Finish(EventCodes::GAME_END, end.GetSerializedString());
}

void MatchPlugin::Finish(EventCodes code, std::string text) {
  Enter(Phase::Over, std::nullopt);
  Announce(code, std::move(text));
}

// Emptying `heard` keeps the reports on one move from counting for the next.
void MatchPlugin::Enter(Phase next, std::optional<Time> until) {
  phase = next;
  deadline = until;
  heard.clear();
}

// In the match's own words: whatever else the sender wrote, such as a field of its own, is not what was
// judged.
void MatchPlugin::PassOn(int sender, unsigned char code, const IData& judged) {
  room.PassOn(sender, Raise{code, {judged.GetSerializedString()}});
}

void MatchPlugin::Announce(EventCodes code, std::string text) {
  room.Announce(static_cast<unsigned char>(code), std::move(text));
}

// Comparing sizes is enough: `heard` holds no one twice, and a member leaving while it is in use
// ends the match. One who joins during Starting raises the number to wait for.
bool MatchPlugin::HeardFromAll() const { return heard.size() == room.Members().size(); }

}  // namespace kelvor::server
