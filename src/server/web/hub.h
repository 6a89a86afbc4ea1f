// What the connections of one web server share: its loop, its clock and the logic behind it.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <utility>

#include "server/rooms/admission.h"
#include "server/rooms/room_service.h"
#include "server/web/keep_alive.h"
#include "server/web/web_server.h"

namespace kelvor::server {

namespace asio = boost::asio;
using Error = boost::system::error_code;
using Clock = std::chrono::steady_clock;
// Naming the executor spares every socket and operation a type-erased copy of it.
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<asio::ip::tcp, Executor>;
using Timer = asio::basic_waitable_timer<Clock, asio::wait_traits<Clock>, Executor>;

class Hub {
 public:
  explicit Hub(const ServerOptions& options);

  Time Now() const { return std::chrono::duration_cast<Time>(Clock::now() - started); }
  // Call after anything that may have given the rooms an earlier deadline.
  void Reschedule();

  // A line of the record, at the time it happens.
  void Note(std::string_view line);

  GroupPrefixes prefixes;
  RoomService rooms;
  Admission admission;
  Routes routes;
  std::size_t httpConnections = 0;
  std::uint64_t lastHttpConnection = 0;
  // After all that connections use: they live in its handlers and end with it.
  asio::io_context loop{1};
  KeepAlive keepAlive{loop};

 private:
  Clock::time_point started = Clock::now();
  Timer alarm{loop};
  std::optional<Time> alarmAt;
};

// The far end's address and port, as the record names it; empty once the socket has lost it.
std::string AddressOf(const Socket& socket);
// The far end's address group; that of no address once the socket has lost it.
GroupKey GroupKeyOf(const Socket& socket, const GroupPrefixes& prefixes);

// Answers the requests of a new connection, unless it is turned away, until it ends or becomes a room
// connection.
void ServeHttp(Hub& hub, Socket socket);

}  // namespace kelvor::server
