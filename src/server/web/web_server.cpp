/*
 * Listens on one port and serves the accepted connections from a single event loop. A WebServer
 * owns a Listener, which holds the Hub with its loop, rooms, admission and routes, and the
 * acceptor that passes sockets to ServeHttp. The constructor binds and queues the first accept,
 * but no handler runs until Run drives the loop. Room deadlines share that loop through the one
 * alarm that Reschedule arms.
 */
#include "server/web/web_server.h"

#include <boost/asio/signal_set.hpp>
#include <cstdio>

#include "server/web/file_limit.h"
#include "server/web/hub.h"

namespace kelvor::server {
namespace {

using asio::ip::tcp;

// Out of file descriptors, accepting fails at once for as long as somebody waits. The admission keeps the
// server below its limit, so this is only for descriptors that others in the process took.
constexpr auto kAcceptRetry = std::chrono::milliseconds(100);

}  // namespace

// Members are built in the order in which the class declares them, so rooms has to come before
// admission and routes, which both take from it.
Hub::Hub(const ServerOptions& options)
    : prefixes(options.groups),
      rooms(MatchPlugins(options.match), std::min(kMaxRoomConnections, Admission::RoomPlacesFor(FileLimit())),
            Record::ToStandardError, options.connectionsPerAddress),
      admission(FileLimit(), rooms.Groups()),
      routes(rooms, options.folders) {}

// An alarm that has become too early is left to ring: that is cheaper than moving it at every move.
void Hub::Reschedule() {
  // With the alarm set for 8 s, a deadline at 12 s changes nothing, while one at 5 s moves it.
  // Moving cancels the old wait, whose handler then returns on its error.
  const std::optional<Time> next = rooms.NextDeadline();
  if (!next || (alarmAt && *alarmAt <= *next)) return;
  alarmAt = next;
  alarm.expires_at(started + *next);
  alarm.async_wait([this](Error error) {
    if (error) return;
    // Cleared first, or Reschedule could take the alarm that has just rung for a pending one and
    // arm nothing.
    alarmAt.reset();
    rooms.Advance(Now());
    Reschedule();
  });
}

void Hub::Note(std::string_view line) {
  rooms.Note(line, Now());
  Reschedule();
}

// An IPv6 host is put in brackets, since its own colons would run into the port. Empty when the
// peer's endpoint cannot be read.
std::string AddressOf(const Socket& socket) {
  Error error;
  const tcp::endpoint far = socket.remote_endpoint(error);
  if (error) return {};
  const std::string host = far.address().to_string();
  return (far.address().is_v6() ? "[" + host + "]" : host) + ":" + std::to_string(far.port());
}

GroupKey GroupKeyOf(const Socket& socket, const GroupPrefixes& prefixes) {
  Error error;
  const asio::ip::address far = socket.remote_endpoint(error).address();
  if (error) return {};
  if (far.is_v4()) return GroupOf(far.to_v4().to_bytes(), prefixes);
  return GroupOf(far.to_v6().to_bytes(), prefixes);
}

struct WebServer::Listener {
  explicit Listener(const ServerOptions& options) : hub(options) {}

  void Listen(const rooms::Address& address) {
    const tcp::endpoint wanted =
        *tcp::resolver(hub.loop)
             .resolve(address.host, std::to_string(address.port), tcp::resolver::passive)
             .begin();
    acceptor.open(wanted.protocol());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(wanted);
    acceptor.listen();
    // Read back after the bind, which puts the real port in place of a requested 0.
    bound = acceptor.local_endpoint();
  }

  void Accept() {
    acceptor.async_accept([this](Error error, Socket socket) {
      if (error) {
        hub.Note("refused http: cannot accept: " + error.message());
        retry.expires_after(kAcceptRetry);
        retry.async_wait([this](Error) { Accept(); });
        return;
      }
      // Queued before this socket is served, so that an exception out of ServeHttp, which Run
      // catches, does not end the accepting.
      Accept();
      socket.set_option(tcp::no_delay(true), error);
      ServeHttp(hub, std::move(socket));
    });
  }

  // Declared first and so destroyed last: the acceptor, the timer and the signals all work on its
  // loop.
  Hub hub;
  asio::basic_socket_acceptor<tcp, Executor> acceptor{hub.loop};
  tcp::endpoint bound;
  Timer retry{hub.loop};
  std::optional<asio::signal_set> signals;
};

WebServer::WebServer(const ServerOptions& options) : listener(std::make_unique<Listener>(options)) {
  try {
    listener->Listen(options.listen);
  } catch (const boost::system::system_error& error) {
    throw std::runtime_error("cannot listen on " + options.listen.ToString() + ": " + error.code().message());
  }
  listener->Accept();
}

// Defaulted here, where Listener is complete, because unique_ptr needs that to delete it.
WebServer::~WebServer() = default;

rooms::Address WebServer::Address() const {
  return {listener->bound.address().to_string(), listener->bound.port()};
}

void WebServer::StopOnSignals() {
  listener->signals.emplace(listener->hub.loop, SIGINT, SIGTERM).async_wait([this](Error, int) { Stop(); });
}

void WebServer::Run() {
  // An exception ends the connection whose handler threw it; the others go on.
  while (!listener->hub.loop.stopped()) {
    try {
      listener->hub.loop.run();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "server: %s\n", error.what());
    }
  }
}

void WebServer::Stop() { listener->hub.loop.stop(); }

}  // namespace kelvor::server
