// A stand-in for the game backend's calls that reaches no backend, with records named after GameBackend's.
// Nothing in the app uses it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/storage/json_record.h"

namespace kelvor::PlayFabCustom {

// A record passes itself as Derived, so the cast reaches its own Fields without a virtual call.
// Naming another type there would make the cast invalid.
template <class Derived>
struct Record {
  // The namespace is needed: inside the struct, plain ToJson would find this member, which takes
  // no argument.
  std::string ToJson() const { return kelvor::ToJson(static_cast<const Derived&>(*this)); }
};

// Always logged in.
struct BackendContext {
  bool HasPlayer() const { return true; }
  bool HasSession() const { return true; }
  // The context has no state, so there is nothing to copy or forget, and HasSession stays true
  // even after Forget.
  void Copy(const BackendContext&) {}
  void Forget() {}
};

struct BackendError {
  std::string Text() const { return "The backend is a stub"; }
  std::string Report() const { return Text(); }
};

struct BackendLogin : Record<BackendLogin> {
  bool newlyCreated = false;
  std::string playerId;
  BackendContext context;
  void Fields(JsonFields& field) { field("newlyCreated", newlyCreated)("playerId", playerId); }
};

struct FunctionResult : Record<FunctionResult> {
  std::string json;
  void Fields(JsonFields& field) { field("json", json); }
};

struct LeaderboardRequest : Record<LeaderboardRequest> {
  std::string statistic;
  int mostRows = 0;
  void Fields(JsonFields& field) { field("statistic", statistic)("mostRows", mostRows); }
};

struct Empty : Record<Empty> {
  void Fields(JsonFields&) {}
};
// Both inherit Record<Empty>, so their ToJson treats them as Empty. A field added to either would
// not be written unless it became a Record of its own.
struct UserData : Empty {};
struct Leaderboard : Empty {};

// The first five answer inside the call, with an empty record; the leaderboards never answer. No call fails.
class PlayFabClientAPI {
 public:
  // The callbacks are taken by reference, which is enough because they are run inside the call and
  // never kept.
  template <class T>
  using OnResult = const std::function<void(T)>&;
  using OnError = OnResult<BackendError>;
  using Context = const BackendContext&;
  using Board = const LeaderboardRequest&;

  // All operations are static, so no object is ever needed.
  PlayFabClientAPI() = delete;

  // The error callback has no name because it is never run. The caller gets a BackendLogin with
  // newlyCreated false and an empty playerId, before this call returns.
  static void LoginWithFacebook(const std::string& /*token*/, OnResult<BackendLogin> done, OnError) {
    AnswerEmpty(done);
  }
  static void GetUserData(Context, const std::vector<std::string>& /*keys*/, OnResult<UserData> done,
                          OnError) {
    AnswerEmpty(done);
  }
  static void ExecuteCloudScript(Context, const std::string& /*name*/, const std::string& /*parameter*/,
                                 OnResult<FunctionResult> done, OnError) {
    AnswerEmpty(done);
  }
  static void UpdateAvatarUrl(Context, const std::string& /*url*/, OnResult<Empty> done, OnError) {
    AnswerEmpty(done);
  }
  static void UpdateUserTitleDisplayName(Context, const std::string& /*name*/, OnResult<Empty> done,
                                         OnError) {
    AnswerEmpty(done);
  }

  // Neither callback is run, so code that waits for one of them would not go on.
  static void GetLeaderboard(Context, Board, OnResult<Leaderboard>, OnError) {}
  static void GetLeaderboardAroundPlayer(Context, Board, OnResult<Leaderboard>, OnError) {}
  static void GetFriendLeaderboardAroundPlayer(Context, Board, OnResult<Leaderboard>, OnError) {}

 private:
  template <class T>
  static void AnswerEmpty(const std::function<void(T)>& done) {
    // Calling an empty std::function throws std::bad_function_call, so this test lets a caller
    // pass none. T{} gives each member its default.
    if (done) done(T{});
  }
};

}  // namespace kelvor::PlayFabCustom
