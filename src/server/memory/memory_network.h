// An app's network when its server is in memory.
#pragma once

#include "server/memory/memory_server.h"

namespace kelvor::server {

// Gives the running app an HttpClient and a RoomConnector that reach `server` at `address`, and nothing at
// any other. The server's clock goes on with the frames of whichever app sharing it is furthest ahead.
void ProvideMemoryNetwork(std::shared_ptr<MemoryServer> server, const rooms::Address& address = {});

}  // namespace kelvor::server
