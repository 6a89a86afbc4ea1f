// An app's network when its server is in memory.
#pragma once

#include "server/memory/memory_server.h"

namespace kelvor::server {

// Gives the running app an HttpClient and a RoomConnector that reach `server` at `address`, and nothing at
// any other.
void ProvideMemoryNetwork(std::shared_ptr<MemoryServer> server, const rooms::Address& address = {});

// What an app calls before each frame, paused or not, to keep the server's clock going. Apps that step side
// by side move it once; one that has stood still catches up rather than hold it back.
std::function<void()> KeepPace(std::shared_ptr<MemoryServer> server, double frameSeconds);

}  // namespace kelvor::server
