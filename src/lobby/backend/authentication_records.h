// What the backend sign-in ends with. The JSON keys of the records are their members' names.
#pragma once

#include <string>
#include <vector>

#include "platform/services/game_backend.h"
#include "platform/storage/json_record.h"

namespace kelvor::IdentityAndSocial {

// Names the step at which a sign-in stopped: the social login, the backend login, reading the
// player's identity from the social network, or one of the backend calls that follow the login.
enum class AuthenticationErrorType {
  NONE,
  FB_LOGIN_FAILED,
  PLAYFAB_LOGIN_FAILED,
  GRAPH_API_ERROR,
  PLAYFAB_CONFIGURATION_ERROR
};

enum class SexType { MALE, FEMALE, UNSPECIFIED };

struct GameStat {
  std::string GameName;
  int GameId = 0;
  int WinCount = 0;
  int LoseCount = 0;
  int DrawCount = 0;
  int Score = 0;
  float TimeSpent = 0;

  // Each call returns something that takes the next pair, so one list names all members. A member
  // missing here would be left out of the JSON.
  void Fields(JsonFields& field) {
    field("GameName", GameName)("GameId", GameId)("WinCount", WinCount)("LoseCount", LoseCount);
    field("DrawCount", DrawCount)("Score", Score)("TimeSpent", TimeSpent);
  }
};

// A game of the backend's pool.
struct GameConfig {
  std::string GameName;
  // Text here but a number in GameStat, so the two records cannot be matched by id without a
  // conversion.
  std::string GameId;
  // Short names: PlayerProfile puts the game's name in front of them for the game's own boards.
  std::vector<std::string> LeaderBoardNames;

  void Fields(JsonFields& field) {
    field("GameName", GameName)("GameId", GameId)("LeaderBoardNames", LeaderBoardNames);
  }
};

// Read from the JSON that the start-up cloud function returns, then copied into PlayerProfile.
struct StartupData {
  std::string DisplayName;
  std::string AvatarUrl;
  std::string CountryCode;
  int XP = 0;
  SexType Sex = SexType::MALE;
  // No real age is negative, so -1 can be told from an age that was set.
  int Age = -1;
  std::vector<GameStat> GameStats;
  std::vector<GameConfig> GamePool;

  void Fields(JsonFields& field) {
    field("DisplayName", DisplayName)("AvatarUrl", AvatarUrl)("CountryCode", CountryCode)("XP", XP);
    field("Sex", Sex)("Age", Age)("GameStats", GameStats)("GamePool", GamePool);
  }
};

// Of a failure, only the first two are set.
struct AuthenticationEventArgs {
  bool Succeeded = false;
  AuthenticationErrorType Error = AuthenticationErrorType::NONE;
  std::string PlayfabId;
  BackendContext AuthenticationContext;
  std::string SessionTicket;
  // The type is written with its namespace because the member has the same name, which would
  // otherwise change its meaning within the struct.
  IdentityAndSocial::StartupData StartupData;
};

}  // namespace kelvor::IdentityAndSocial
