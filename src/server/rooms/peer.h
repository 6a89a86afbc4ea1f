// The far end of one connection, as the room logic sees it. A peer never calls back into the logic from here.
#pragma once

#include <string>
#include <string_view>

namespace kelvor::server {

class Peer {
 public:
  virtual void Send(const std::string& frame) = 0;
  // The service has ended the connection and will not use this peer again.
  virtual void Close(std::string_view reason) = 0;

 protected:
  ~Peer() = default;
};

}  // namespace kelvor::server
