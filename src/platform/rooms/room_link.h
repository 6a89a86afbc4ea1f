// The room client's line to a server: frames in order, both ways. Nothing here ever waits.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/core/service.h"
#include "platform/rooms/wire/address.h"

namespace kelvor::rooms {

// Destroying a link hangs up, after what was sent has gone out.
class RoomLink {
 public:
  virtual ~RoomLink() = default;

  // May be called before the link has connected.
  virtual void Send(std::string frame) = 0;
  virtual std::optional<std::string> Receive() = 0;
  // Whether it has failed or been closed, and every frame has been received.
  virtual bool HasEnded() const = 0;
};

// Reached as Use<rooms::RoomConnector>(); the host provides it.
class RoomConnector : public Service {
 public:
  virtual std::unique_ptr<RoomLink> Open(const Address& server) = 0;
  // The game's own server, which serves unless the client's settings name another.
  virtual Address Home() const = 0;
};

}  // namespace kelvor::rooms
