// Room links over WebSocket. One thread does all their waiting, answering the server's pings too, so a link
// stays up while the app is paused and no frame ever waits for the network.
#pragma once

#include "platform/rooms/room_link.h"

namespace kelvor {

class WebSocketConnector final : public rooms::RoomConnector {
 public:
  explicit WebSocketConnector(rooms::Address home);

  std::unique_ptr<rooms::RoomLink> Open(const rooms::Address& server) override;
  rooms::Address Home() const override { return home_; }

 private:
  struct Worker;
  class Link;

  rooms::Address home_;
  // Shared with the links, which may outlive this.
  std::shared_ptr<Worker> worker_;
};

}  // namespace kelvor
