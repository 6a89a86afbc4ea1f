// HeadlessApp: the shipped scenes under a Driver. kelvor-drive and the journey tests both run this.
#pragma once

#include "app/command_line.h"
#include "app/headless/driver/driver.h"
#include "platform/storage/files.h"

namespace kelvor {

namespace server {
class MemoryServer;
}

// The folder is locked first and let go last.
class HeadlessApp : private FolderLock, public Driver {
 public:
  // `prepare` runs once the services are provided and before the first scene is built: a test can replace a
  // service or set the date there. Unless the options name a real server, the app talks to `server`, which
  // several apps may share, or else to one of its own in memory.
  explicit HeadlessApp(const LaunchOptions& options, const Action& prepare = {},
                       std::shared_ptr<server::MemoryServer> server = {});
};

}  // namespace kelvor
