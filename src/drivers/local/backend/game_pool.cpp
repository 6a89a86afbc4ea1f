/*
 * Keeps each player's wins, losses and draws per game and answers the two cloud functions and the
 * statistics from them. RunCloudFunction picks the function by name; UpdateGameResult changes a
 * tally, and PlayerLogin reports all of them with the list of games. Scores are not stored but
 * worked out from the counts whenever they are needed. StatisticOf supplies both the login answer
 * and the leaderboards.
 */
#include "drivers/local/backend/game_pool.h"

#include <algorithm>
#include <array>
#include <limits>

namespace kelvor::backend {
namespace {

struct PoolGame {
  int id;
  std::string_view name;
};

constexpr std::array kGames{PoolGame{1004, "kelvor"}, PoolGame{1005, "kelvor_online"}};
constexpr const char* kWinsBoard = "wins";
constexpr const char* kScoreBoard = "score";
constexpr const char* kConfiguredKey = "Configured";
constexpr std::int64_t kPointsForWin = 3;  // and one for a draw
constexpr int kUnspecifiedSex = 2;

// Callers compute in 64 bits and narrow here, so a huge count stops at the largest int instead of
// overflowing.
int Saturated(std::int64_t count) {
  return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

// Two wins and one draw give 3 * 2 + 1 = 7; losses do not count.
int ScoreOf(const Tally& tally) { return Saturated(kPointsForWin * tally.wins + tally.draws); }

const Tally* FindTally(const Account& account, const PoolGame& game) {
  const auto found = std::ranges::find(account.tallies, game.id, &Tally::gameId);
  return found != account.tallies.end() ? &*found : nullptr;
}

struct StatAnswer {
  std::string name;
  Tally tally;

  void Fields(JsonFields& field) {
    int score = ScoreOf(tally);
    field("GameName", name)("GameId", tally.gameId)("WinCount", tally.wins)("LoseCount", tally.losses);
    field("DrawCount", tally.draws)("Score", score);
  }
};

struct GameAnswer {
  std::string name;
  std::string id;
  std::vector<std::string> boards{kWinsBoard, kScoreBoard};

  void Fields(JsonFields& field) { field("GameName", name)("GameId", id)("LeaderBoardNames", boards); }
};

// Nobody is asked for their age, sex or country.
struct LoginAnswer {
  std::string displayName;
  std::string avatarUrl;
  int experience = 0;
  int sex = kUnspecifiedSex;
  std::vector<StatAnswer> stats;
  std::vector<GameAnswer> pool;

  void Fields(JsonFields& field) {
    field("DisplayName", displayName)("AvatarUrl", avatarUrl)("XP", experience)("Sex", sex);
    field("GameStats", stats)("GamePool", pool);
  }
};

struct ResultParameter {
  std::string gameId;
  // Left at -1, the status fails the range check in UpdateGameResult.
  int status = -1;

  void Fields(JsonFields& field) { field("GameId", gameId)("Status", status); }
};

FunctionResult Failure(std::string name, std::string message) {
  return {.executionError = BackendError{std::move(name), std::move(message)}};
}

// The app calls it once a new player's name and picture are set, so it is what marks the set-up as done.
FunctionResult PlayerLogin(Account& account) {
  // Added at most once, and not before the player has a name, so an earlier login leaves the
  // account unmarked.
  if (!account.displayName.empty() && !std::ranges::count(account.userData, kConfiguredKey, &UserValue::key))
    account.userData.push_back({kConfiguredKey, "true"});

  LoginAnswer answer{account.displayName, account.avatarUrl, StatisticOf(account, kScoreBoard).value_or(0)};
  for (const PoolGame& game : kGames) {
    const std::string name(game.name);
    answer.pool.push_back({name, std::to_string(game.id)});
    // The pool lists every game, but the statistics only those the player has a tally for.
    if (const Tally* tally = FindTally(account, game)) answer.stats.push_back({name, *tally});
  }
  return {ToJson(answer)};
}

FunctionResult UpdateGameResult(Account& account, const ResultParameter& result) {
  // The status is an index into this array: 0 is a win, 1 a loss and 2 a draw. The order is
  // therefore part of what the caller sends.
  constexpr std::array kCountOfStatus{&Tally::wins, &Tally::losses, &Tally::draws};
  const auto game =
      std::ranges::find(kGames, result.gameId, [](auto game) { return std::to_string(game.id); });
  // Both checks stand before the first change, because a refused result must not leave an empty
  // tally in the account.
  if (game == kGames.end()) return Failure("BadParameter", "No game has that id");
  if (result.status < 0 || result.status >= std::ssize(kCountOfStatus))
    return Failure("BadParameter", "The status is not a win, a loss or a draw");

  if (!FindTally(account, *game)) account.tallies.push_back({game->id});
  // Cannot miss, since the line above adds the tally when there was none.
  Tally& tally = *std::ranges::find(account.tallies, game->id, &Tally::gameId);
  int& count = tally.*kCountOfStatus[result.status];
  count = Saturated(std::int64_t{count} + 1);
  return {ToJson(StatAnswer{std::string(game->name), tally})};
}

}  // namespace

FunctionResult RunCloudFunction(Account& account, std::string_view name, std::string_view parameter) {
  if (name == "playerLogin") return PlayerLogin(account);
  if (name != "UpdateGameResult") return Failure("UnknownFunction", "No function has that name");
  const auto result = TryFromJson<ResultParameter>(parameter);
  return result ? UpdateGameResult(account, *result) : Failure("BadParameter", "It is not a game result");
}

std::optional<int> StatisticOf(const Account& account, std::string_view statistic) {
  // Stays empty for an unknown statistic or a player without a tally. A player with only losses
  // has a tally and so gets 0, which still earns a place on the board.
  std::optional<int> total;
  for (const PoolGame& game : kGames) {
    const Tally* tally = FindTally(account, game);
    if (!tally) continue;
    for (const auto& [board, value] : {std::pair(kWinsBoard, tally->wins), {kScoreBoard, ScoreOf(*tally)}}) {
      // With a score of 7 in "kelvor" and 3 in "kelvor_online", "score" matches in both games and
      // gives 10, while "kelvor_score" matches once and gives 7.
      if (statistic == board || statistic == std::string(game.name) + "_" + board)
        total = Saturated(std::int64_t{total.value_or(0)} + value);
    }
  }
  return total;
}

}  // namespace kelvor::backend
