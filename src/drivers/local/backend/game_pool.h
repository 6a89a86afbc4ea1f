// What is Kelvor's own on the local game backend: its games, their cloud functions and their statistics.
#pragma once

#include <optional>
#include <string_view>

#include "drivers/local/backend/accounts.h"
#include "platform/services/game_backend.h"

namespace kelvor::backend {

// "playerLogin" and "UpdateGameResult". A function that fails leaves the account as it was.
FunctionResult RunCloudFunction(Account& account, std::string_view name, std::string_view parameter);

// A statistic is "wins" or "score": of one game after that game's name and "_", and otherwise of all games
// together. None for a player who has no result that counts toward it.
std::optional<int> StatisticOf(const Account& account, std::string_view statistic);

}  // namespace kelvor::backend
