/*
 * Builds a leaderboard by ranking all players afresh for each request and then cutting out the
 * rows asked for.
 */
#include "drivers/local/backend/leaderboards.h"

#include <algorithm>

#include "drivers/local/backend/game_pool.h"

namespace kelvor::backend {
namespace {

using Rows = std::vector<LeaderboardRow>;

// The device knows nobody's location, so those stay empty.
Rows Rank(std::span<const Account> players, const LeaderboardRequest& request) {
  Rows rows;
  for (const Account& player : players) {
    const std::optional<int> value = StatisticOf(player, request.statistic);
    if (!value) continue;
    LeaderboardRow row{.displayName = player.displayName, .playerId = player.playerId, .value = *value};
    if (request.details.displayName) row.profile.displayName = player.displayName;
    if (request.details.avatarUrl) row.profile.avatarUrl = player.avatarUrl;
    rows.push_back(std::move(row));
  }
  // The sort must be stable: accounts arrive oldest first, and that order settles ties.
  std::ranges::stable_sort(rows, std::greater(), &LeaderboardRow::value);
  for (int position = 0; LeaderboardRow & row : rows) row.position = position++;
  return rows;
}

Leaderboard Page(Rows rows, std::ptrdiff_t first, int mostRows) {
  // Rows keep their position in the whole ranking, so a page that starts at 5 has 5 as its first
  // position.
  std::erase_if(rows,
                [&](const auto& row) { return row.position < first || row.position >= first + mostRows; });
  return {std::move(rows)};
}

}  // namespace

Leaderboard BoardFrom(std::span<const Account> players, const LeaderboardRequest& request,
                      int firstPosition) {
  return Page(Rank(players, request), firstPosition, request.mostRows);
}

Leaderboard BoardAround(std::span<const Account> players, const LeaderboardRequest& request,
                        const std::string& playerId) {
  const Rows rows = Rank(players, request);
  const std::ptrdiff_t position = std::ranges::find(rows, playerId, &LeaderboardRow::playerId) - rows.begin();
  // With 10 rows and 5 allowed, position 9 gives min(7, 5) = 5, so rows 5 to 9. Position 1 gives
  // -1, raised to 0 below. A missing player counts as position 10 and also gets 5 to 9.
  const std::ptrdiff_t first = std::min(position - request.mostRows / 2, std::ssize(rows) - request.mostRows);
  return Page(rows, std::max<std::ptrdiff_t>(first, 0), request.mostRows);
}

}  // namespace kelvor::backend
