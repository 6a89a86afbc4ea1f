#include "attack.h"

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http.hpp>
#include <future>
#include <list>
#include <thread>

#include "crowd.h"
#include "link.h"
#include "server/rooms/limits.h"

namespace kelvor::load {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace wire = rooms::wire;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Error = boost::system::error_code;

// The attacker's own address, and the newcomer's: loopback has many.
const asio::ip::address kAttacker = asio::ip::make_address("127.0.0.2");
const asio::ip::address kNewcomer = asio::ip::make_address("127.0.0.3");

constexpr int kHoldingAtOnce = 64;
constexpr auto kHoldRetry = std::chrono::milliseconds(100);
constexpr auto kNoMoreHeld = std::chrono::milliseconds(2000);
constexpr auto kIdleCheck = std::chrono::milliseconds(5);
constexpr int kPipelined = 16;
constexpr auto kNewcomerPatience = std::chrono::seconds(5);
constexpr auto kConnectionInterval =
    std::chrono::microseconds(std::chrono::seconds(1)) / server::kConnectionsPerSecond;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Opens a socket from `source`; false when it cannot, as when its ports run out.
bool OpenFrom(tcp::socket& socket, const asio::ip::address& source) {
  Error error;
  socket.open(tcp::v4(), error);
  if (!error) socket.bind({source, 0}, error);
  return !error;
}

std::string HttpGet(std::string_view path, bool keepAlive) {
  return "GET " + std::string(path) + " HTTP/1.1\r\nHost: localhost\r\n" +
         (keepAlive ? "" : "Connection: close\r\n") + "\r\n";
}

}  // namespace

struct Attack::State {
  State(const rooms::Address& address, const AttackOptions& options)
      : server(ResolveLoopback(loop, address)), options(options) {}

  // One attacker: when it has done, it begins again, or waits until it may.
  struct Loop {
    explicit Loop(State& state) : state(state), timer(state.loop) {}

    void Next() {
      if (state.stopping) return;
      if (!state.active) {
        timer.expires_after(kIdleCheck);
        return timer.async_wait([this](Error) { Next(); });
      }
      if (const Clock::time_point due = state.NextConnection(); due > Clock::now()) {
        timer.expires_at(due);
        return timer.async_wait([this](Error) { Next(); });
      }
      Connect();
    }

    void Connect() {
      if (state.options.kind == AttackKind::Reconnect)
        std::make_shared<Reconnection>(*this)->Start();
      else
        std::make_shared<Pipeline>(*this)->Start();
    }

    void Ended(bool served) {
      ++(served ? state.tally.connections : state.tally.refused);
      asio::post(state.loop, [this] { Next(); });
    }

    State& state;
    asio::steady_timer timer;
  };

  // Connects, says something that is no message, and waits for the server to close.
  struct Reconnection : std::enable_shared_from_this<Reconnection> {
    explicit Reconnection(Loop& loop) : loop(loop), stream(loop.state.loop) {}

    void Start() {
      if (!OpenFrom(stream.next_layer(), kAttacker)) return loop.Ended(false);
      stream.next_layer().async_connect(loop.state.server, [self = shared_from_this()](Error error) {
        if (error) return self->loop.Ended(false);
        self->stream.async_handshake("localhost", "/rooms", [self](Error error) {
          if (error) return self->loop.Ended(false);
          self->stream.async_write(
              asio::buffer(std::string_view("rubbish")), [self](Error error, std::size_t) {
                if (error) return self->loop.Ended(false);
                self->stream.async_read(self->buffer, [self](Error, std::size_t) { self->loop.Ended(true); });
              });
        });
      });
    }

    Loop& loop;
    beast::websocket::stream<tcp::socket, false> stream;
    beast::flat_buffer buffer;
  };

  // Asks for the path again and again on one kept-alive connection, many requests at a time.
  struct Pipeline : std::enable_shared_from_this<Pipeline> {
    explicit Pipeline(Loop& loop) : loop(loop), socket(loop.state.loop), timer(loop.state.loop) {
      for (int i = 0; i < kPipelined; ++i) requests += HttpGet(loop.state.options.path, true);
    }

    void Start() {
      if (!OpenFrom(socket, kAttacker)) return loop.Ended(false);
      socket.async_connect(loop.state.server, [self = shared_from_this()](Error error) {
        if (error) return self->loop.Ended(false);
        self->Ask();
      });
    }

    void Ask() {
      if (loop.state.stopping) return;
      if (!loop.state.active) {
        timer.expires_after(kIdleCheck);
        return timer.async_wait([self = shared_from_this()](Error) { self->Ask(); });
      }
      if (loop.state.options.withinLimits) {
        // Each request keeps to the connection's rate and to its share of the address's.
        const auto interval =
            std::max(std::chrono::microseconds(std::chrono::seconds(1)) / server::kRequestsPerSecond,
                     std::chrono::microseconds(std::chrono::seconds(1)) * loop.state.options.attackers /
                         server::kAddressRequestsPerSecond);
        const Clock::time_point now = Clock::now();
        if (nextBatch > now) {
          timer.expires_at(nextBatch);
          return timer.async_wait([self = shared_from_this()](Error) { self->Ask(); });
        }
        nextBatch = now + kPipelined * interval;
      }
      Send();
    }

    void Send() {
      asio::async_write(socket, asio::buffer(requests),
                        [self = shared_from_this()](Error error, std::size_t) {
                          if (error) return self->loop.Ended(self->answered > 0);
                          self->Read(kPipelined);
                        });
    }

    void Read(int left) {
      if (left == 0) return Ask();
      answer = {};
      http::async_read(socket, buffer, answer, [self = shared_from_this(), left](Error error, std::size_t) {
        if (error) return self->loop.Ended(self->answered > 0);
        ++self->answered;
        ++self->loop.state.tally.requests;
        self->Read(left - 1);
      });
    }

    Loop& loop;
    tcp::socket socket;
    asio::steady_timer timer;
    std::string requests;
    beast::flat_buffer buffer;
    http::response<http::string_body> answer;
    std::uint64_t answered = 0;
    Clock::time_point nextBatch;
  };

  // Now, when a connection may be opened now, and it is taken; else when one may be.
  Clock::time_point NextConnection() {
    const Clock::time_point now = Clock::now();
    if (!options.withinLimits) return now;
    if (nextConnection > now) return nextConnection;
    nextConnection = now + kConnectionInterval;
    return now;
  }

  // Keeps a place among those the attacker holds, trying again after a while when it is refused.
  void Hold() {
    if (stopping || !gathering || held + pending >= options.hold) return;
    ++pending;
    if (const Clock::time_point due = NextConnection(); due > Clock::now()) {
      auto timer = std::make_shared<asio::steady_timer>(loop, due);
      return timer->async_wait([this, timer](Error) {
        --pending;
        Hold();
      });
    }
    OpenHolder();
  }

  void OpenHolder() {
    Holder& holder = holders.emplace_back(loop);
    holder.link.Open(
        server,
        [this, &holder](const wire::Reply& reply) {
          if (!std::holds_alternative<wire::Welcome>(reply) || std::exchange(holder.welcomed, true)) return;
          --pending;
          ++held;
          Hold();
        },
        [this, &holder](const Error&) {
          if (holder.welcomed) {
            --held;
            return;
          }
          --pending;
          ++tally.refused;
          if (options.withinLimits) return Hold();
          auto timer = std::make_shared<asio::steady_timer>(loop, kHoldRetry);
          timer->async_wait([this, timer](Error) { Hold(); });
        });
    holder.link.Send(wire::Hello{std::string(kVersion), "Holder"});
  }

  struct Holder {
    explicit Holder(asio::io_context& loop) : link(loop, kAttacker) {}
    Link link;
    bool welcomed = false;
  };

  asio::io_context loop{1};
  asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(loop);
  tcp::endpoint server;
  AttackOptions options;
  std::atomic<bool> active = false;
  std::atomic<bool> stopping = false;
  struct {
    std::atomic<std::uint64_t> connections = 0, refused = 0, requests = 0;
  } tally;
  std::list<Loop> loops;
  std::list<Holder> holders;
  std::list<Link> newcomers;
  std::unique_ptr<Crowd> crowd;
  std::atomic<int> held = 0;
  int pending = 0;
  std::atomic<bool> gathering = false;
  Clock::time_point nextConnection;
  std::thread thread;
};

// A newcomer's wait for its welcome, then for an answer to /health on a connection of its own.
struct NewcomerVisit : std::enable_shared_from_this<NewcomerVisit> {
  NewcomerVisit(asio::io_context& loop, tcp::endpoint server, std::shared_ptr<std::promise<Newcomer>> promise)
      : server(server), link(loop, kNewcomer), socket(loop), timer(loop), promise(std::move(promise)) {}

  void Start() {
    started = Clock::now();
    timer.expires_after(kNewcomerPatience);
    timer.async_wait([self = shared_from_this()](Error error) {
      if (!error) self->AskHealth();
    });
    link.Open(
        server,
        [self = shared_from_this()](const wire::Reply& reply) {
          if (!std::holds_alternative<wire::Welcome>(reply) || self->result.welcome) return;
          self->result.welcome = SecondsSince(self->started);
          self->timer.cancel();
          self->AskHealth();
        },
        [self = shared_from_this()](const Error&) {
          if (self->result.welcome) return;
          self->timer.cancel();
          self->AskHealth();
        });
    link.Send(wire::Hello{std::string(kVersion), "Newcomer"});
  }

  void AskHealth() {
    if (std::exchange(askedHealth, true)) return;
    started = Clock::now();
    if (!OpenFrom(socket, kNewcomer)) return Finish();
    timer.expires_after(kNewcomerPatience);
    timer.async_wait([self = shared_from_this()](Error error) {
      if (!error) self->socket.close(error);
    });
    socket.async_connect(server, [self = shared_from_this()](Error error) {
      if (error) return self->Finish();
      asio::async_write(self->socket, asio::buffer(self->request), [self](Error error, std::size_t) {
        if (error) return self->Finish();
        http::async_read(self->socket, self->buffer, self->answer, [self](Error error, std::size_t) {
          if (!error && self->answer.result() == http::status::ok)
            self->result.health = SecondsSince(self->started);
          self->Finish();
        });
      });
    });
  }

  void Finish() {
    timer.cancel();
    Error ignored;
    socket.close(ignored);
    promise->set_value(result);
  }

  tcp::endpoint server;
  Link link;
  tcp::socket socket;
  asio::steady_timer timer;
  std::shared_ptr<std::promise<Newcomer>> promise;
  Clock::time_point started;
  Newcomer result;
  bool askedHealth = false;
  std::string request = HttpGet("/health", false);
  beast::flat_buffer buffer;
  http::response<http::string_body> answer;
};

Attack::Attack(const rooms::Address& server, const AttackOptions& options)
    : state(std::make_unique<State>(server, options)) {
  State& s = *state;
  if (options.kind == AttackKind::Flood || options.kind == AttackKind::Hoard) {
    s.crowd = std::make_unique<Crowd>(s.loop, s.server, kAttacker, options);
  } else if (options.kind != AttackKind::Hold) {
    for (int i = 0; i < options.attackers; ++i) s.loops.emplace_back(s);
    for (State::Loop& loop : s.loops) loop.Next();
  }
  s.thread = std::thread([&s] { s.loop.run(); });
}

Attack::~Attack() {
  State& s = *state;
  s.stopping = true;
  s.work.reset();
  s.loop.stop();
  s.thread.join();
  s.crowd.reset();
}

int Attack::Gather(const std::function<void(std::chrono::milliseconds)>& wait) {
  State& s = *state;
  if (s.crowd) {
    asio::post(s.loop, [&s] { s.crowd->Open(); });
    int before = -1;
    while (s.crowd->Ready() != before && s.crowd->Ready() < s.crowd->Wanted()) {
      before = s.crowd->Ready();
      wait(kNoMoreHeld);
    }
    return s.crowd->Ready();
  }
  if (s.options.kind != AttackKind::Hold) return 0;
  asio::post(s.loop, [&s] {
    s.gathering = true;
    for (int i = 0; i < kHoldingAtOnce; ++i) s.Hold();
  });
  int before = -1;
  while (s.held != before && s.held < s.options.hold) {
    before = s.held;
    wait(kNoMoreHeld);
  }
  asio::post(s.loop, [&s] { s.gathering = false; });
  return s.held;
}

void Attack::SetActive(bool active) {
  state->active = active;
  if (state->crowd) state->crowd->SetActive(active);
}

AttackTally Attack::Take() {
  if (state->crowd) return state->crowd->Take();
  auto& tally = state->tally;
  return {tally.connections.exchange(0), tally.refused.exchange(0), tally.requests.exchange(0)};
}

Newcomer Attack::SendNewcomer() {
  State& s = *state;
  auto promise = std::make_shared<std::promise<Newcomer>>();
  std::future<Newcomer> result = promise->get_future();
  asio::post(s.loop, [&s, promise] { std::make_shared<NewcomerVisit>(s.loop, s.server, promise)->Start(); });
  return result.get();
}

}  // namespace kelvor::load
