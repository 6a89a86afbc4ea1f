// What the connections of one web server share: its loop, its clock and the logic behind it.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <memory>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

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

// A room connection with much unread output, which the hub may close when its group's or the server's
// unread output is too much.
class Backlog {
 public:
  virtual void CutOff(const char* reason) = 0;

 protected:
  ~Backlog() = default;
};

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
  std::size_t turnedAway = 0;  // Connections being told that they are, that hold no pass.
  // The output of all room connections that their far ends have not read yet.
  std::size_t unreadBytes = 0;
  // Those room connections whose unread output is long, by its length, the longest last.
  std::set<std::tuple<std::size_t, const AddressGroup*, Backlog*>> backlogs;
  // After all that connections use: they live in its handlers and end with it.
  asio::io_context loop{1};
  KeepAlive keepAlive{loop};

  // Closes the reader with the most unread output of `group`, or of the whole server for none.
  void CutOffSlowest(const AddressGroup* group, const char* reason);

  // Room connections that wait for their group's turn to read, each kept alive meanwhile by the hub, as
  // otherwise by its read. The group of `member` then is slowed until nobody of it waits.
  void Park(ThreadShare::Waiter& waiter, std::shared_ptr<void> connection,
            const AddressGroups::Member& member);
  // The connection of a waiter that has left the line, for its read to keep alive.
  std::shared_ptr<void> Unpark(ThreadShare::Waiter& waiter);

 private:
  void WaitForTurns();

  Clock::time_point started = Clock::now();
  Timer alarm{loop};
  std::optional<Time> alarmAt;
  std::vector<AddressGroups::Member> slowed;
  Timer turns{loop};
  std::optional<Time> turnsAt;
  // Last, so that they end before the loop and with the rest still there.
  std::unordered_map<ThreadShare::Waiter*, std::shared_ptr<void>> parked;
};

// The far end's address and port, as the record names it; empty once the socket has lost it.
std::string AddressOf(const Socket& socket);
// The far end's address group; that of no address once the socket has lost it.
GroupKey GroupKeyOf(const Socket& socket, const GroupPrefixes& prefixes);

// Answers the requests of a new connection, unless it is turned away, until it ends or becomes a room
// connection.
void ServeHttp(Hub& hub, Socket socket);

}  // namespace kelvor::server
