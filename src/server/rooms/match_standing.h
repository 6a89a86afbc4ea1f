// What the players of one address group have lately done with rooms of the match, which decides whether the
// rooms they make are offered to searches. Many players may share one address, so nothing here turns anybody
// away: a group in debt only has its rooms left out of the searches for a while, and its players still
// search, join the rooms of others, play, and get a bot when nobody comes.
#pragma once

#include <cstdint>
#include <set>

#include "server/rooms/limits.h"

namespace kelvor::server {

// A count that forgets one every kForgiveTime after its last change, down to nothing.
class FadingCount {
 public:
  int Value(Time now) const;
  // Within 0 and `most`.
  void Add(int delta, int most, Time now);

 private:
  int count = 0;
  Time since{};
};

struct MatchStanding {
  // Rooms of the match that its players spoiled: left before the start while somebody else was inside, or
  // kept full without starting.
  FadingCount debt;
  // Matches that its players began with players of other groups.
  FadingCount credit;
  // Its rooms that are offered to searches, and how many of them still wait for a player.
  std::set<std::uint64_t> offered;
  std::size_t waiting = 0;
  // Its rooms made as the game makes them while it had as many waiting as it may: each is offered in turn
  // once one of those has found its player, while it is still young.
  std::set<std::uint64_t> held;

  bool MayOffer(Time now) const {
    return debt.Value(now) == 0 &&
           waiting < kOfferedRoomsPerGroup + static_cast<std::size_t>(credit.Value(now));
  }
  bool IsSettled(Time now) const {
    return offered.empty() && held.empty() && debt.Value(now) == 0 && credit.Value(now) == 0;
  }
};

}  // namespace kelvor::server
