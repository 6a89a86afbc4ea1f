// The game backend: accounts, user data, cloud functions and leaderboards. Reached as Use<GameBackend>().
// Main thread only; every call is answered exactly once, in a later frame.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/core/callback.h"
#include "platform/engine/core/service.h"
#include "platform/engine/time/clock.h"

namespace kelvor {

// It never repeats a token or a ticket, so it is fit for the log.
struct BackendError {
  std::string name;
  std::string message;

  std::string Report() const { return name + ": " + message; }
};

template <class T>
struct BackendAnswer {
  T value{};
  std::optional<BackendError> error;
};

template <class T = std::monostate>
using BackendReply = Callback<const BackendAnswer<T>&>;

// What a call shows to prove who makes it. A secret: never log or store it.
struct BackendContext {
  std::string sessionTicket;
};

struct BackendLogin {
  bool newlyCreated = false;
  std::string playerId;
  BackendContext context;
};

using UserData = std::map<std::string, std::string>;

struct FunctionResult {
  std::string json;  // empty where the function gave no result
  // The call went through, but the function itself failed.
  std::optional<BackendError> executionError;
};

struct LeaderboardRequest {
  // Which members of each row's profile are filled in.
  struct Details {
    bool displayName = false;
    bool avatarUrl = false;
    bool locations = false;
  };

  std::string statistic;
  int mostRows = 0;
  Details details;
};

struct LeaderboardRow {
  struct Profile {
    std::string displayName;
    std::string avatarUrl;
    std::vector<std::string> locations;
  };

  std::string displayName;
  std::string playerId;
  int position = 0;  // the best is 0
  Profile profile;
  int value = 0;
};

struct Leaderboard {
  std::vector<LeaderboardRow> rows;
  std::optional<Date> nextReset;
};

class GameBackend : public Service {
 public:
  using Context = BackendContext;

  // The token is the social network's, which the backend asks whose it is.
  virtual void LogIn(const std::string& accessToken, bool createAccount, BackendReply<BackendLogin> done) = 0;

  // Keys that hold nothing are left out.
  virtual void ReadUserData(const Context&, const std::vector<std::string>& keys,
                            BackendReply<UserData> done) = 0;
  // The parameter is JSON text, or empty.
  virtual void RunFunction(const Context&, const std::string& name, const std::string& parameter,
                           BackendReply<FunctionResult> done) = 0;
  // Answers the name as it was stored.
  virtual void SetDisplayName(const Context&, const std::string& name, BackendReply<std::string> done) = 0;
  virtual void SetAvatarUrl(const Context&, const std::string& url, BackendReply<> done) = 0;

  virtual void ReadBoardFrom(const Context&, const LeaderboardRequest&, int firstPosition,
                             BackendReply<Leaderboard> done) = 0;
  virtual void ReadBoardAround(const Context&, const LeaderboardRequest&, const std::string& playerId,
                               BackendReply<Leaderboard> done) = 0;
  // Only the player and their friends, those on the social network included.
  virtual void ReadFriendsBoardAround(const Context&, const LeaderboardRequest&, const std::string& playerId,
                                      BackendReply<Leaderboard> done) = 0;
};

}  // namespace kelvor
