// The game backend on the device. The accounts are one file in the data folder, and a change is on disk
// before it is answered. Session tickets exist only in memory and end with the run.
#pragma once

#include "drivers/local/backend/accounts.h"
#include "platform/services/game_backend.h"
#include "platform/services/shared_event.h"

namespace kelvor {

class LocalGameBackend final : public GameBackend {
 public:
  static constexpr const char* kFileName = "game_backend.json";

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

 private:
  using Players = std::vector<backend::Account>;

  void Pump() override { answers_.RunPosted(); }
  // Runs `work` on the players in the file and writes back what it changed. If it throws, nothing changes.
  template <class T, class Work>
  void Serve(BackendReply<T> done, Work work);
  // The same for a call that needs a session: `work` is given the caller's account first.
  template <class T, class Work>
  void ServePlayer(const Context& context, BackendReply<T> done, Work work);

  std::map<std::string, std::string> socialIdOfTicket_;
  ActionQueue answers_;
};

}  // namespace kelvor
