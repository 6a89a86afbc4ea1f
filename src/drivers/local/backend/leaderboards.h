// The rankings of the local game backend. They never reset.
#pragma once

#include <span>

#include "drivers/local/backend/accounts.h"
#include "platform/services/game_backend.h"

namespace kelvor::backend {

// Both rank the players who have the statistic: the highest value first, and of equals the older account.
Leaderboard BoardFrom(std::span<const Account> players, const LeaderboardRequest& request, int firstPosition);
// As many rows as the request allows, with the player in their middle where there is room. A player who is
// not on the board gets its last rows.
Leaderboard BoardAround(std::span<const Account> players, const LeaderboardRequest& request,
                        const std::string& playerId);

}  // namespace kelvor::backend
