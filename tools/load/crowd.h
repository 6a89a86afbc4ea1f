// Many room connections from one address, each within every limit that the server sets one connection: a
// flood of messages as long and as many as one may send, or rooms in which every member but one never reads
// what that one raises, and only pings to stay alive.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <cstdint>
#include <memory>

#include "attack.h"

namespace kelvor::load {

class Crowd {
 public:
  Crowd(boost::asio::io_context& loop, const boost::asio::ip::tcp::endpoint& server,
        const boost::asio::ip::address& source, const AttackOptions& options);
  ~Crowd();

  // On the loop: opens the connections, no faster than the server lets one address.
  void Open();
  // What is ready to attack: flooding connections, or rooms with all their members; from any thread.
  int Ready() const;
  int Wanted() const;
  void SetActive(bool active);
  // Messages sent, and connections that the server ended, since last asked.
  AttackTally Take();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace kelvor::load
