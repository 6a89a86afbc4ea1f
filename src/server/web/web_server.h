// The server on a real port: HTTP and the rooms' WebSocket, all on the one thread that calls Run.
#pragma once

#include <memory>

#include "platform/rooms/wire/address.h"
#include "server/http/routes.h"
#include "server/match/match_options.h"
#include "server/rooms/address_groups.h"

namespace kelvor::server {

struct ServerOptions {
  rooms::Address listen{.port = 0};  // Port 0 picks a free one.
  Folders folders;
  MatchOptions match;
  std::size_t connectionsPerAddress = kMaxRoomConnectionsPerAddress;  // Room connections.
  GroupPrefixes groups;                                               // The addresses that count as one.
};

class WebServer {
 public:
  // Listens at once. Throws std::runtime_error, with one line for the operator, when it cannot.
  explicit WebServer(const ServerOptions& options);
  // Closes every connection.
  ~WebServer();

  rooms::Address Address() const;

  // Makes SIGINT and SIGTERM end Run.
  void StopOnSignals();
  void Run();
  // May be called from any thread.
  void Stop();

 private:
  struct Listener;
  std::unique_ptr<Listener> listener;
};

}  // namespace kelvor::server
