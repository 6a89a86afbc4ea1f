// The server inside the game's own process, on a thread and a free loopback port, for as long as this lives.
#pragma once

#include <thread>

#include "server/web/web_server.h"

namespace kelvor::server {

class BuiltInServer {
 public:
  // Throws std::runtime_error when it cannot listen.
  explicit BuiltInServer(std::uint64_t seed)
      : server({.folders = {.faces = InstalledFacesFolder()}, .match = {.seed = seed}}),
        thread(&WebServer::Run, &server) {}
  ~BuiltInServer() {
    server.Stop();
    thread.join();
  }

  rooms::Address Address() const { return server.Address(); }

 private:
  WebServer server;
  std::thread thread;
};

}  // namespace kelvor::server
