#include "load_run.h"

#include <unistd.h>

#include <deque>
#include <list>

#include "link.h"
#include "match_protocol/event_codes.h"
#include "match_protocol/table.h"

namespace kelvor::load {
namespace {

namespace asio = boost::asio;
namespace wire = rooms::wire;
using namespace KelvorMatch3MP;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kSeats = 2;
constexpr int kEventsPerMove = 1 + kSeats;  // MOVE, and a MOVE_END from each.
constexpr std::size_t kMatchesGatheringAtOnce = 64;
// No more than the rooms of the match that one address may have offered at once.
constexpr std::size_t kMatchesAtOneAddress = 2;
constexpr auto kGatherTimeout = std::chrono::seconds(30);

}  // namespace

struct LoadRun::Crowd {
  asio::io_context loop{1};
  tcp::endpoint server;
  std::size_t matches = 0;
  std::list<Player> players;
  std::deque<Player*> onTurn;
  Traffic traffic;
};

// Seat 0 creates the room; seat 1 joins it once both are free.
class LoadRun::Player {
 public:
  Player(Crowd& crowd, std::string matchId, int seat, asio::ip::address source)
      : crowd(crowd), link(crowd.loop, source), matchId(std::move(matchId)), seat(seat) {}

  void Connect(Player& opponent) {
    partner = &opponent;
    link.Open(crowd.server, [this](const wire::Reply& reply) {
      std::visit([this](const auto& message) { On(message); }, reply);
    });
    Send(wire::Hello{std::string(kVersion), "Load"});
  }

  void Move() {
    Raise(EventCodes::MOVE, table->GreedyMove(seat, [](int) { return 0; }).GetSerializedString());
  }

 private:
  void On(const wire::Welcome&) { Meet(); }
  void On(const wire::Left&) { Meet(); }
  // The host's own search, which finds nothing, lets its room be offered to its guest's.
  void On(const wire::Refused& refused) {
    if (seat != 0 || refused.request != wire::JoinRandom::kOp)
      throw std::runtime_error(refused.request + ": " + refused.reason);
    Send(wire::Create{kSeats, {{"gId", matchId}}, {"gId"}, kMatchPluginName});
  }
  void On(const auto&) {}

  void On(const wire::Joined& joined) {
    actor = joined.actor;
    if (joined.created) return partner->Send(wire::JoinRandom{{{"gId", matchId}}, kSeats, kMatchPluginName});
    Raise(EventCodes::START_TIMER, StartTimerData(seat).GetSerializedString());
  }

  void On(const wire::Entered&) {
    Raise(EventCodes::START_TIMER, StartTimerData(seat).GetSerializedString());
    Raise(EventCodes::START_GAME, kStartGameContent);
  }

  void On(const wire::Event& event) {
    const auto sender = event.params.find(rooms::kSenderKey);
    if (sender != event.params.end() && sender->second.text == std::to_string(actor)) {
      crowd.traffic.roundTripsMs.push_back(Seconds(Clock::now() - raisedAt).count() * 1000);
      crowd.traffic.raisedAt.push_back(raisedAt);
    }
    const std::string& text =
        event.params
            .at(event.params.contains(rooms::kContentKey) ? rooms::kContentKey : rooms::kPluginTextKey)
            .text;
    switch (static_cast<EventCodes>(event.code)) {
      case EventCodes::CARD_DIST:
        return OnDeal(Parse<Deal>(text).value());
      case EventCodes::TOGGLE:
        if (Parse<ToggleData>(text).value().PlayerIndex == seat) crowd.onTurn.push_back(this);
        return;
      case EventCodes::MOVE:
        return OnMove(Parse<MoveData>(text).value());
      case EventCodes::GAME_END:
        if (Parse<GameEnd>(text).value().playerScores != table->Scores())
          throw std::runtime_error("wrong scores");
        if (seat == 0) ++crowd.traffic.matchesEnded;
        return Send(wire::Leave{});
      case EventCodes::HALT:
      case EventCodes::FORCE_KICK:
        throw std::runtime_error("the server ended a match early");
      default:
        return;
    }
  }

  void OnDeal(const Deal& deal) {
    Table::Pack pack;
    for (std::size_t i = 0; i < pack.size(); ++i) pack[i] = deal.at(i).ToCard().value();
    table.emplace(pack, kSeats);
  }

  void OnMove(const MoveData& move) {
    if (!table->IsLegal(move)) throw std::runtime_error("a turn timed out: raise --rate or lower --matches");
    table->Play(move);
    Raise(EventCodes::MOVE_END, MoveEndData(move.PlayerIndex).GetSerializedString());
  }

  void Meet() {
    free = true;
    if (!partner->free) return;
    free = partner->free = false;
    (seat == 0 ? this : partner)->Send(wire::JoinRandom{{{"gId", matchId}}, kSeats, kMatchPluginName});
  }

  void Raise(EventCodes code, std::string content) {
    raisedAt = Clock::now();
    Send(wire::Raise{static_cast<unsigned char>(code), {std::move(content)}});
  }

  void Send(const wire::Request& request) { link.Send(request); }

  Crowd& crowd;
  Link link;
  std::string matchId;
  int seat;
  Player* partner = nullptr;
  bool free = false;
  int actor = 0;
  std::optional<Table> table;
  Clock::time_point raisedAt;
};

LoadRun::LoadRun(const rooms::Address& server, int matches) : crowd(std::make_unique<Crowd>()) {
  crowd->server = ResolveLoopback(crowd->loop, server);
  crowd->matches = matches;
}

LoadRun::~LoadRun() = default;

asio::io_context& LoadRun::Loop() { return crowd->loop; }

void LoadRun::Gather() {
  const Clock::time_point giveUp = Clock::now() + kGatherTimeout;
  for (std::size_t begun = 0; crowd->onTurn.size() < crowd->matches;) {
    for (; begun < std::min(crowd->matches, crowd->onTurn.size() + kMatchesGatheringAtOnce); ++begun) {
      const std::string matchId = std::to_string(getpid()) + "-" + std::to_string(begun);
      const asio::ip::address source = LoopbackSource(static_cast<int>(begun / kMatchesAtOneAddress));
      Player& host = crowd->players.emplace_back(*crowd, matchId, 0, source);
      Player& guest = crowd->players.emplace_back(*crowd, matchId, 1, source);
      host.Connect(guest);
      guest.Connect(host);
    }
    if (crowd->loop.run_one_until(giveUp) == 0)
      throw std::runtime_error("the matches were not dealt in time");
  }
}

Traffic LoadRun::Play(double seconds, double eventsPerSecond) {
  crowd->traffic = {};
  const Clock::time_point start = Clock::now();
  for (double due = 0; due < seconds; due += kEventsPerMove / eventsPerSecond) {
    crowd->loop.run_until(start + std::chrono::round<Clock::duration>(Seconds(due)));
    crowd->loop.poll();
    if (crowd->onTurn.empty()) continue;
    crowd->onTurn.front()->Move();
    crowd->onTurn.pop_front();
  }
  return std::move(crowd->traffic);
}

}  // namespace kelvor::load
