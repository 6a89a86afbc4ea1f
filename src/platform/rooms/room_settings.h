// What the room client connects with. A change counts from the next Connect.
#pragma once

#include <string>
#include <vector>

#include "platform/rooms/wire/address.h"

namespace kelvor::rooms {

struct RoomSettings {
  // The address that these settings name, with what they leave open taken from `home`.
  Address Resolve(const Address& home) const;

  std::string server;      // HOST or HOST:PORT. Empty: the game's own server.
  int port = 0;            // For a server given without one. 0: that of the game's own server.
  std::string appVersion;  // Only equal versions meet. Empty: the app's.

  // A deployment's settings record holds these too. The client keeps them, but kelvor-server has one service,
  // one region and one protocol, so they select nothing.
  std::string appIdRealtime;
  std::string appIdChat;
  std::string appIdVoice;
  bool useNameServer = false;
  std::string fixedRegion;
  std::string proxyServer;
  int protocol = 0;
  bool enableProtocolFallback = false;
  int authMode = 0;
  bool enableLobbyStatistics = false;
  int networkLogging = 0;
  std::string devRegion;
  int clientLogging = 0;
  bool enableSupportLogger = false;
  bool runInBackground = true;
  bool startInOfflineMode = false;
  std::vector<std::string> remoteCallNames;
};

}  // namespace kelvor::rooms
