#include "strangers.h"

#include <boost/asio/steady_timer.hpp>
#include <list>

#include "link.h"
#include "match_protocol/event_codes.h"
#include "match_protocol/payloads.h"

namespace kelvor::load {
namespace {

namespace asio = boost::asio;
namespace wire = rooms::wire;
using namespace KelvorMatch3MP;
using Clock = std::chrono::steady_clock;

const asio::ip::address kStranger = asio::ip::make_address("127.0.0.2");
constexpr char kGameId[] = "1005";
constexpr int kSeats = 2;
constexpr char kSearcherName[] = "searcher";

// The game's own times: a search a second for 5 s and one more, the room a second later, a bot some 6 s after
// that; and it gives up on a room in which nothing has started 30 s after it entered.
constexpr auto kTick = std::chrono::seconds(1);
constexpr int kSearchTicks = 6;
constexpr int kWaitTicks = 6;
constexpr int kMostCreationRefusals = 3;
constexpr auto kLongestStay = std::chrono::seconds(30);
constexpr auto kRevealTime = std::chrono::seconds(2);
// A holding stranger that searches makes its rooms anew after this long alone, and one that cycles searches
// again this long after it landed in somebody else's room.
constexpr auto kStrangerRenewal = std::chrono::seconds(12);
constexpr auto kStrangerPause = std::chrono::seconds(1);
constexpr auto kLongestRun = std::chrono::seconds(90);

wire::JoinRandom Search() { return {{{"gId", kGameId}}, kSeats, kMatchPluginName}; }
wire::Create Room() { return {kSeats, {{"gId", kGameId}}, {"gId"}, kMatchPluginName, 10}; }

wire::Raise Raised(EventCodes code, std::string content) {
  return {static_cast<unsigned char>(code), {std::move(content)}};
}

struct Crowd {
  asio::io_context loop{1};
  asio::ip::tcp::endpoint server;
  Meetings meetings;
  int pending = 0;  // Searchers without an outcome.
};

class Searcher {
 public:
  Searcher(Crowd& crowd, asio::ip::address source, std::string version)
      : crowd(crowd), link(crowd.loop, source), timer(crowd.loop), version(std::move(version)) {}

  void Start(Clock::duration after) {
    timer.expires_after(after);
    timer.async_wait([this](boost::system::error_code) {
      link.Open(crowd.server, [this](const wire::Reply& reply) {
        std::visit([this](const auto& message) { On(message); }, reply);
      });
      link.Send(wire::Hello{version, kSearcherName});
    });
  }

 private:
  enum class Outcome { Met, Bot, Failed };

  void On(const wire::Welcome&) { Tick(); }
  void On(const wire::Refused& refused) {
    if (refused.request == wire::Create::kOp && ++creationRefusals >= kMostCreationRefusals)
      End(Outcome::Failed);
    if (refused.request == wire::Create::kOp) creating = false;
  }
  void On(const wire::Joined& joined) {
    inRoom = true;
    isMaster = joined.created;
    enteredAt = Clock::now();
    for (const rooms::Member& member : joined.members) {
      if (member.actor != joined.actor) partner = member.nickname;
    }
  }
  void On(const wire::Entered& entered) {
    partner = entered.nickname;
    partnerSince = Clock::now();
  }
  // A master that has gone alone waits for its bot again.
  void On(const wire::MemberLeft&) { partner.clear(); }
  void On(const wire::MasterChanged&) { End(Outcome::Failed); }  // The game gives up, as its master left.
  void On(const wire::Event& event) {
    const auto code = static_cast<EventCodes>(event.code);
    if (code == EventCodes::START_GAME && !isMaster) {
      link.Send(Raised(EventCodes::START_TIMER, StartTimerData(1).GetSerializedString()));
    } else if (code == EventCodes::CARD_DIST) {
      End(partner == kSearcherName ? Outcome::Met : Outcome::Failed);
    } else if (code == EventCodes::FORCE_KICK || code == EventCodes::HALT) {
      End(Outcome::Failed);
    }
  }
  void On(const auto&) {}

  // One step a second, as the game's matchmaking screen takes them.
  void Tick() {
    if (ended) return;
    ++ticks;
    if (inRoom) {
      if (isMaster && partner.empty() && ticks > createdAtTick + kWaitTicks) return End(Outcome::Bot);
      if (Clock::now() - enteredAt > kLongestStay) return End(Outcome::Failed);
      // The master starts once it has shown its opponent and paid, as the game does.
      if (isMaster && !partner.empty() && !started && Clock::now() - partnerSince >= kRevealTime) {
        started = true;
        link.Send(Raised(EventCodes::START_GAME, kStartGameContent));
        link.Send(Raised(EventCodes::START_TIMER, StartTimerData(0).GetSerializedString()));
      }
    } else if (ticks <= kSearchTicks) {
      link.Send(Search());
    } else if (!creating) {
      creating = true;
      createdAtTick = ticks;
      link.Send(Room());
    }
    timer.expires_after(kTick);
    timer.async_wait([this](boost::system::error_code) { Tick(); });
  }

  void End(Outcome outcome) {
    if (std::exchange(ended, true)) return;
    ++(outcome == Outcome::Met   ? crowd.meetings.met
       : outcome == Outcome::Bot ? crowd.meetings.bots
                                 : crowd.meetings.failed);
    --crowd.pending;
    if (inRoom) link.Send(wire::Leave{});
    timer.cancel();
  }

  Crowd& crowd;
  Link link;
  asio::steady_timer timer;
  std::string version;
  int ticks = 0;
  int createdAtTick = 0;
  int creationRefusals = 0;
  bool creating = false;
  bool inRoom = false;
  bool isMaster = false;
  bool started = false;
  bool ended = false;
  Clock::time_point enteredAt;
  Clock::time_point partnerSince;
  std::string partner;
};

// One connection of the stranger: it makes a room of the match, searching first if told so, and leaves it as
// soon as somebody enters (cycle) or keeps it (hold).
class StrangerRoom {
 public:
  StrangerRoom(Crowd& crowd, const StrangerOptions& options)
      : crowd(crowd), options(options), link(crowd.loop, kStranger), timer(crowd.loop) {}

  void Start() {
    link.Open(crowd.server, [this](const wire::Reply& reply) {
      std::visit([this](const auto& message) { On(message); }, reply);
    });
    link.Send(wire::Hello{options.version, "stranger"});
  }

 private:
  bool Cycles() const { return options.kind == StrangerKind::Cycle; }

  void On(const wire::Welcome&) { Make(); }
  void On(const wire::Refused& refused) {
    if (refused.request == wire::JoinRandom::kOp) link.Send(Room());
    if (refused.request == wire::Create::kOp) After(kStrangerPause, [this] { Make(); });
  }
  void On(const wire::Joined& joined) {
    members = static_cast<int>(joined.members.size());
    if (!joined.created) return Leave();  // Somebody else's room: it looks again a little later.
    if (options.searchesFirst && !Cycles())
      After(kStrangerRenewal, [this] {
        if (members == 1) Leave();
      });
  }
  void On(const wire::Entered&) {
    ++members;
    if (Cycles()) Leave();
  }
  void On(const wire::MemberLeft&) {
    if (--members == 1 && options.searchesFirst) Leave();
  }
  void On(const wire::Left&) {
    members = 0;
    After(Cycles() ? Clock::duration{} : kStrangerPause, [this] { Make(); });
  }
  void On(const auto&) {}

  void Make() {
    if (options.searchesFirst)
      link.Send(Search());
    else
      link.Send(Room());
  }
  void Leave() {
    timer.cancel();
    link.Send(wire::Leave{});
  }
  template <class F>
  void After(Clock::duration wait, F action) {
    timer.expires_after(wait);
    timer.async_wait([action](boost::system::error_code error) {
      if (!error) action();
    });
  }

  Crowd& crowd;
  const StrangerOptions& options;
  Link link;
  asio::steady_timer timer;
  int members = 0;
};

}  // namespace

Meetings MeetBesideStranger(const rooms::Address& server, const StrangerOptions& options) {
  Crowd crowd;
  crowd.server = ResolveLoopback(crowd.loop, server);
  std::list<StrangerRoom> stranger;
  const int rooms = options.kind == StrangerKind::None    ? 0
                    : options.kind == StrangerKind::Cycle ? 1
                                                          : options.held;
  for (int i = 0; i < rooms; ++i) stranger.emplace_back(crowd, options).Start();
  // The stranger is there first.
  crowd.loop.run_for(std::chrono::seconds(1));
  crowd.loop.restart();  // Without a stranger it ran out of work, and stopped.

  std::list<Searcher> searchers;
  for (int i = 0; i < options.searchers; ++i) {
    const auto start =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.interval * i));
    searchers.emplace_back(crowd, LoopbackSource(i / options.searchersPerAddress), options.version)
        .Start(start);
  }
  crowd.pending = options.searchers;
  if (options.searchers == 0)
    crowd.loop.run_for(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds)));
  const Clock::time_point giveUp = Clock::now() +
                                   std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(options.interval * options.searchers)) +
                                   kLongestRun;
  while (crowd.pending > 0 && Clock::now() < giveUp) crowd.loop.run_one_until(giveUp);
  crowd.meetings.failed += crowd.pending;
  return crowd.meetings;
}

}  // namespace kelvor::load
