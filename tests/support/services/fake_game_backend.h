// A game backend that notes its calls, answers what the test sets, and fails at the call that the test names.
#pragma once

#include "platform/services/game_backend.h"
#include "support/services/fake_services.h"

namespace kelvor::test {

class FakeGameBackend final : public GameBackend, public DelayedAnswers {
 public:
  static constexpr const char* kFailure = "Unavailable: as the test asked";

  BackendLogin login{false, "P1", {"secret-ticket"}};
  UserData userData{{"Configured", "true"}};
  std::map<std::string, FunctionResult> functions{
      {"playerLogin", {R"({"DisplayName":"Ada","AvatarUrl":"http://127.0.0.1:7450/faces/42.png","Sex":1,
          "GameStats":[{"GameName":"chess","WinCount":4}],
          "GamePool":[{"GameName":"chess","GameId":"7","LeaderBoardNames":["wins"]}]})"}}};
  Leaderboard board;

  // Each is a word and the call's arguments: "login", "data", "function", "name", "avatar", "from", "around"
  // or "friends".
  std::vector<std::string> calls;
  // Calls that begin with this fail, as do those without the login's ticket.
  std::string failing;

  void LogIn(const std::string& accessToken, bool createAccount, BackendReply<BackendLogin> done) override;
  void ReadUserData(const Context&, const std::vector<std::string>& keys,
                    BackendReply<UserData> done) override;
  void RunFunction(const Context&, const std::string& name, const std::string& parameter,
                   BackendReply<FunctionResult> done) override;
  void SetDisplayName(const Context&, const std::string& name, BackendReply<std::string> done) override;
  void SetAvatarUrl(const Context&, const std::string& url, BackendReply<> done) override;
  void ReadBoardFrom(const Context&, const LeaderboardRequest&, int firstPosition,
                     BackendReply<Leaderboard> done) override;
  void ReadBoardAround(const Context&, const LeaderboardRequest&, const std::string& playerId,
                       BackendReply<Leaderboard> done) override;
  void ReadFriendsBoardAround(const Context&, const LeaderboardRequest&, const std::string& playerId,
                              BackendReply<Leaderboard> done) override;
  void Pump() override { AnswerDue(); }

 private:
  template <class T>
  void Reply(const Context& context, const std::string& call, BackendReply<T> done, T value);
};

}  // namespace kelvor::test
