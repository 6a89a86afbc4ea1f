#include "crowd.h"

#include <atomic>
#include <boost/asio/steady_timer.hpp>
#include <deque>
#include <functional>
#include <list>
#include <random>

#include "link.h"
#include "server/rooms/limits.h"

namespace kelvor::load {
namespace {

namespace asio = boost::asio;
namespace wire = rooms::wire;
using Clock = std::chrono::steady_clock;
using Error = boost::system::error_code;

// A little slower than the server lets one address open connections, and its burst taken at the start.
constexpr auto kOpenInterval = std::chrono::microseconds(10'500);
constexpr int kOpenBurst = 150;
constexpr auto kPingEvery = std::chrono::seconds(5);
constexpr std::size_t kEventBytes = 3000;
constexpr unsigned char kEventCode = 9;

// As long as a message may be for its frames to keep within the connection's budget at `perSecond`.
std::size_t MessageBytes(double perSecond) {
  const auto frames = static_cast<std::size_t>(server::kFramesPerSecond / perSecond);
  return std::min(rooms::kMaxRequestBytes, frames * server::kReceivedBytesPerFrame) - 1;
}

std::string Message(MessageShape shape, std::size_t bytes) {
  std::string text = R"({"op":"joinLobby","x":)";
  const std::size_t room = bytes - text.size() - 2;  // For the closing bracket and brace.
  switch (shape) {
    case MessageShape::Numbers: {
      std::string items = "1.5";
      while (items.size() + 4 <= room) items += ",1.5";
      text += '[' + items + ']';
      break;
    }
    case MessageShape::Keys: {
      std::string members;
      for (int key = 0;; ++key) {
        const std::string member = (key ? ",\"" : "\"") + std::to_string(key) + "\":0";
        if (members.size() + member.size() > room) break;
        members += member;
      }
      text += '{' + members + '}';
      break;
    }
    case MessageShape::Text:
      text += '"' + std::string(room, 'x') + '"';
      break;
  }
  return text + '}';
}

}  // namespace

struct Crowd::State {
  State(asio::io_context& loop, const asio::ip::tcp::endpoint& server, const asio::ip::address& source,
        const AttackOptions& options)
      : loop(loop), server(server), source(source), options(options), opener(loop), pinger(loop) {}

  bool Hoards() const { return options.kind == AttackKind::Hoard; }

  // Opens what is queued at the pace the server allows.
  void OpenNext() {
    if (toOpen.empty() || stopping) return;
    const Clock::time_point now = Clock::now();
    if (opened >= kOpenBurst && nextOpen > now) {
      opener.expires_at(nextOpen);
      return opener.async_wait([this](Error) { OpenNext(); });
    }
    nextOpen = std::max(nextOpen, now) + kOpenInterval;
    ++opened;
    const std::function<void()> open = std::move(toOpen.front());
    toOpen.pop_front();
    open();
    asio::post(loop, [this] { OpenNext(); });
  }

  void Queue(std::function<void()> open) {
    toOpen.push_back(std::move(open));
    if (toOpen.size() == 1) asio::post(loop, [this] { OpenNext(); });
  }

  Link& NewLink(bool reads) {
    Link& link = links.emplace_back(loop, source);
    if (!reads) link.NeverRead();
    return link;
  }

  void Ended() { ++tally.refused; }

  // Sends its frame every 1/perSecond while active, if the one before it has gone, from a random phase on.
  struct Repeater {
    Link& link;
    std::function<std::string()> frame;
    const bool& alive;
    asio::steady_timer timer;
  };

  void Repeat(Link& link, std::function<std::string()> frame, const bool& alive) {
    Repeater& repeater = repeaters.emplace_back(link, std::move(frame), alive, asio::steady_timer(loop));
    std::uniform_int_distribution<Clock::rep> phase(0, Period().count());
    repeater.timer.expires_after(Clock::duration(phase(random)));
    repeater.timer.async_wait([this, &repeater](Error error) {
      if (!error) Tick(repeater);
    });
  }

  Clock::duration Period() const {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1 / options.perConnection));
  }

  void Tick(Repeater& repeater) {
    if (stopping || !repeater.alive) return;
    // Unread output only grows, so the rooms raise all the time, from the moment they are full.
    if ((active || Hoards()) && repeater.link.Waiting() == 0) {
      repeater.link.Send(repeater.frame());
      ++tally.requests;
    }
    // While idle it keeps its pace too, so that it sends no more than its rate once it is active again.
    repeater.timer.expires_at(repeater.timer.expiry() + Period());
    // Late, it keeps the pace from now on rather than catching up.
    if (repeater.timer.expiry() < Clock::now()) repeater.timer.expires_after(Period());
    repeater.timer.async_wait([this, &repeater](Error error) {
      if (!error) Tick(repeater);
    });
  }

  void OpenFlooder() {
    Link& link = NewLink(true);
    bool& alive = flags.emplace_back(true);
    link.OpenFrames(
        server,
        [this, &link, &alive, welcomed = false](std::string_view) mutable {
          if (std::exchange(welcomed, true)) return;
          ++ready;
          Repeat(
              link, [this] { return message; }, alive);
        },
        {},
        [this, &alive](const Error&) {
          alive = false;
          Ended();
        });
    link.Send(wire::Hello{std::string(kVersion), "Flood"});
  }

  // The one member that reads creates the room, and the others join it once it is there.
  void OpenRoom(int number) {
    Link& raiser = NewLink(true);
    bool& alive = flags.emplace_back(true);
    const std::string name = std::to_string(number);
    raiser.OpenFrames(
        server,
        [this, &raiser, &alive, name, entered = 0](std::string_view frame) mutable {
          if (frame.find(R"("op":"joined")") != std::string_view::npos) {
            for (int i = 1; i < options.roomSize; ++i) Queue([this, name] { OpenSilent(name); });
          } else if (frame.find(R"("op":"entered")") != std::string_view::npos &&
                     ++entered == options.roomSize - 1) {
            ++ready;
            Repeat(
                raiser,
                [this] {
                  return wire::Encode(wire::Raise{kEventCode, {event, true}});
                },
                alive);
          }
        },
        {},
        [this, &alive](const Error&) {
          alive = false;
          Ended();
        });
    raiser.Send(wire::Hello{std::string(kVersion), "Raiser"});
    raiser.Send(wire::Create{options.roomSize, {{"hoard", name}}, {"hoard"}});
  }

  void OpenSilent(const std::string& room) {
    Link& link = NewLink(false);
    silent.push_back(&link);
    link.OpenFrames(
        server, [](std::string_view) {}, {}, [this](const Error&) { Ended(); });
    link.Send(wire::Hello{std::string(kVersion), "Silent"});
    link.Send(wire::JoinRandom{{{"hoard", room}}, options.roomSize});
  }

  void PingSilent() {
    pinger.expires_after(kPingEvery);
    pinger.async_wait([this](Error error) {
      if (error || stopping) return;
      for (Link* link : silent) link->Ping();
      PingSilent();
    });
  }

  asio::io_context& loop;
  asio::ip::tcp::endpoint server;
  asio::ip::address source;
  AttackOptions options;
  std::string message = Message(options.message, MessageBytes(options.perConnection));
  std::string event = std::string(kEventBytes, 'e');
  std::list<Link> links;
  std::list<Repeater> repeaters;
  std::list<bool> flags;  // Whether each connection that sends is still open.
  std::vector<Link*> silent;
  std::deque<std::function<void()>> toOpen;
  asio::steady_timer opener;
  asio::steady_timer pinger;
  Clock::time_point nextOpen;
  int opened = 0;
  std::mt19937 random{7};
  std::atomic<int> ready = 0;
  std::atomic<bool> active = false;
  bool stopping = false;
  struct {
    std::atomic<std::uint64_t> connections = 0, refused = 0, requests = 0;
  } tally;
};

Crowd::Crowd(asio::io_context& loop, const asio::ip::tcp::endpoint& server, const asio::ip::address& source,
             const AttackOptions& options)
    : state(std::make_unique<State>(loop, server, source, options)) {}

Crowd::~Crowd() { state->stopping = true; }

void Crowd::Open() {
  State& s = *state;
  if (s.Hoards()) {
    for (int room = 0; room < s.options.rooms; ++room) s.Queue([&s, room] { s.OpenRoom(room); });
    s.PingSilent();
  } else {
    for (int i = 0; i < s.options.attackers; ++i) s.Queue([&s] { s.OpenFlooder(); });
  }
}

int Crowd::Ready() const { return state->ready; }

int Crowd::Wanted() const { return state->Hoards() ? state->options.rooms : state->options.attackers; }

void Crowd::SetActive(bool active) { state->active = active; }

AttackTally Crowd::Take() {
  auto& tally = state->tally;
  return {tally.connections.exchange(0), tally.refused.exchange(0), tally.requests.exchange(0)};
}

}  // namespace kelvor::load
