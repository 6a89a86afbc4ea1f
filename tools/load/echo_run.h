// Rooms of two without rules, in which every event a member raises comes back to both members: the workload
// that compares the server with a bare relay. Against a relay, which pairs connections as they come and
// knows no requests, the members only connect and send.
#pragma once

#include <memory>
#include <vector>

#include "platform/rooms/wire/address.h"

namespace kelvor::load {

struct Echoes {
  int raised = 0;
  // Of every member's events, those that came back to it and to its partner; both equal `raised` when
  // nothing was lost.
  int backToSender = 0;
  int toPartner = 0;
  std::vector<double> roundTripsMs;
};

// Every step throws std::runtime_error when a connection fails or the server refuses something.
class EchoRun {
 public:
  EchoRun(const rooms::Address& server, int members, bool bareRelay);
  ~EchoRun();

  // Returns when every member is in its room.
  void Gather();
  // Members raise `eventsPerSecond` in all, by turns, and then wait a moment for the last to come back.
  Echoes Play(double seconds, double eventsPerSecond);

 private:
  struct Crowd;
  class Member;
  std::unique_ptr<Crowd> crowd;
};

}  // namespace kelvor::load
