// Many two-member matches played at once against one server, at a steady rate, with legal moves.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/rooms/wire/address.h"

namespace boost::asio {
class io_context;
}

namespace kelvor::load {

struct Traffic {
  std::vector<double> roundTripsMs;  // From raising an event to hearing it back, one for each.
  std::vector<std::chrono::steady_clock::time_point> raisedAt;  // When each of them began.
  int matchesEnded = 0;
};

// Every step throws std::runtime_error when the server drops a member, refuses it or ends a match early.
class LoadRun {
 public:
  LoadRun(const rooms::Address& server, int matches);
  ~LoadRun();

  // Returns when every match is dealt.
  void Gather();
  // Makes moves so that members raise `eventsPerSecond` in all. A match that ends is followed by another.
  Traffic Play(double seconds, double eventsPerSecond);

  // The loop that runs while the matches play, for other connections to share.
  boost::asio::io_context& Loop();

 private:
  struct Crowd;
  class Player;
  std::unique_ptr<Crowd> crowd;
};

}  // namespace kelvor::load
