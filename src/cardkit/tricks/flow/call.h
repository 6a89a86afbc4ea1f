// Call: the bidding that comes before a game's first round.
#pragma once

#include "cardkit/tricks/flow/player.h"

namespace kelvor::MORLAK_KIT {

class Call : public Component {
 public:
  // `gameCount` is the number of games finished before this one. The callers are seats, and live as long as
  // their PlayerPool.
  virtual void StartCallIteration(std::vector<IPlayerCall*> _callablePlayers, int gameCount,
                                  Action _callIterationComplete) = 0;
};

}  // namespace kelvor::MORLAK_KIT
