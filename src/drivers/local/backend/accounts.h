// What the local game backend knows of its players, as it is written to its file.
#pragma once

#include <string>
#include <vector>

#include "platform/storage/json_record.h"

namespace kelvor::backend {

// One player's results in one game.
struct Tally {
  int gameId = 0;
  int wins = 0;
  int losses = 0;
  int draws = 0;

  void Fields(JsonFields& field) { field("gameId", gameId)("wins", wins)("losses", losses)("draws", draws); }
};

struct UserValue {
  std::string key;
  std::string value;

  void Fields(JsonFields& field) { field("key", key)("value", value); }
};

struct Account {
  std::string playerId;
  std::string socialId;
  std::string displayName;
  std::string avatarUrl;
  std::vector<UserValue> userData;
  std::vector<Tally> tallies;

  void Fields(JsonFields& field) {
    field("playerId", playerId)("socialId", socialId)("displayName", displayName)("avatarUrl", avatarUrl);
    field("userData", userData)("tallies", tallies);
  }
};

// Oldest first.
struct Accounts {
  std::vector<Account> all;

  void Fields(JsonFields& field) { field("accounts", all); }
};

}  // namespace kelvor::backend
