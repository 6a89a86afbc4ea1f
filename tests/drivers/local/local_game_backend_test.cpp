/*
 * Tests the game backend that keeps accounts and results in one local file, through the
 * GameBackend interface and with a fake social network behind it. A login gives the context that
 * the later calls pass along, and Ask steps one frame to collect each answer. The tests then
 * compare answers with the file itself, which they also block, cut short or make unreadable to see
 * that no result is lost.
 */
#include "drivers/local/backend/local_game_backend.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "platform/storage/files.h"
#include "support/bench/bench.h"
#include "support/bench/other_users_file.h"
#include "support/services/fake_services.h"

namespace kelvor::test {
namespace {

// Too many open files: every descriptor under a lowered limit is taken while this lives.
class OutOfDescriptors {
 public:
  OutOfDescriptors() {
    getrlimit(RLIMIT_NOFILE, &old_);
    rlimit lowered = old_;
    // Just the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again afterwards.
    lowered.rlim_cur = 64;
    setrlimit(RLIMIT_NOFILE, &lowered);
    // Each dup takes the lowest free descriptor, until the limit makes it return -1.
    for (int taken; (taken = dup(STDERR_FILENO)) >= 0;) taken_.push_back(taken);
  }
  ~OutOfDescriptors() {
    for (const int taken : taken_) close(taken);
    setrlimit(RLIMIT_NOFILE, &old_);
  }
  // A copy would close the same descriptors a second time, when other files may already have those
  // numbers.
  OutOfDescriptors(const OutOfDescriptors&) = delete;
  OutOfDescriptors& operator=(const OutOfDescriptors&) = delete;

 private:
  rlimit old_{};
  std::vector<int> taken_;
};

class LocalBackend : public Bench {
 protected:
  LocalBackend() { social.loggedIn = true; }

  // Makes a call, and sees that it is answered once and not inside the call.
  template <class T, class... Parameters, class... Args>
  BackendAnswer<T> Ask(void (GameBackend::*call)(Parameters...), const Args&... args) {
    // A list and not a single value, so that a second answer would be noticed.
    std::vector<BackendAnswer<T>> answers;
    (backend.*call)(args..., BackendReply<T>(lifetime, [&](auto& answer) { answers.push_back(answer); }));
    EXPECT_TRUE(answers.empty());
    app.Step();
    EXPECT_EQ(answers.size(), 1u);
    // With no answer, at throws and ends the test, where an index would read past the end.
    return answers.at(0);
  }

  BackendLogin LogInAs(std::string accountId) {
    // The token stays the same for all accounts; the id set here decides whose account it opens.
    social.accountId = std::move(accountId);
    return Ask<BackendLogin>(&GameBackend::LogIn, social.token, true).value;
  }
  BackendAnswer<FunctionResult> Report(const BackendContext& context, std::string result = kWin) {
    return Ask<FunctionResult>(&GameBackend::RunFunction, context, "UpdateGameResult", result);
  }

  static constexpr const char* kWin = R"({"GameId":"1004","Status":0})";
  FakeSocialNetwork& social = Provide<SocialNetwork, FakeSocialNetwork>();
  GameBackend& backend = Provide<GameBackend, LocalGameBackend>();
  const std::string file = DataFile(LocalGameBackend::kFileName);
};

TEST_F(LocalBackend, OnlyAValidTokenOrTicketOpensAnAccount) {
  for (const std::string token : {"", "42", "secret-token "})
    EXPECT_TRUE(Ask<BackendLogin>(&GameBackend::LogIn, token, true).error) << token;
  // The token is valid, but the call does not ask for an account to be created and none exists
  // yet.
  EXPECT_TRUE(Ask<BackendLogin>(&GameBackend::LogIn, social.token, false).error);
  // Refused logins must not even create the file.
  EXPECT_FALSE(FileExists(file));

  const BackendLogin first = LogInAs("42"), other = LogInAs("43"), again = LogInAs("42");
  EXPECT_TRUE(first.newlyCreated && other.newlyCreated && !again.newlyCreated);
  EXPECT_EQ(again.playerId, first.playerId);
  EXPECT_NE(other.playerId, first.playerId);

  const auto before = ReadFile(file);
  // A player id and a social token are no substitute for the ticket from a login.
  for (const std::string& ticket : {std::string(), first.playerId, social.token})
    EXPECT_TRUE(Report({ticket}).error);
  // A malformed or unknown result is reported inside the value, as a failure of the function and
  // not of the call.
  for (const char* bad : {"", "{}", R"({"GameId":"1","Status":0})", R"({"GameId":"1004","Status":3})"})
    EXPECT_TRUE(Report(first.context, bad).value.executionError) << bad;
  EXPECT_EQ(ReadFile(file), before);
}

TEST_F(LocalBackend, BoardsRankByValueAndCentreOnThePlayer) {
  BackendContext context;
  // The wins rank as player 6 with 4, players 2 and 5 with 3, player 4 with 2 and player 1 with 1.
  // Player 3 has none and gets no row. Of the equal ones, 2 stands before 5.
  for (int player = 1; const int wins : {1, 3, 0, 2, 3, 4}) {
    context = LogInAs(std::to_string(player++)).context;
    for (int i = 0; i < wins; ++i) Report(context);
  }
  const auto rows = [&](auto call, const auto& where) {
    std::string text;
    // Three rows at most are asked for. The last character is enough to name a player, as the ids
    // run from 1 to 6.
    for (const auto& row :
         Ask<Leaderboard>(call, context, LeaderboardRequest{"kelvor_wins", 3}, where).value.rows)
      text += fmt::format("{}:{} ", row.position, row.playerId.back());
    return text;
  };
  EXPECT_EQ(rows(&GameBackend::ReadBoardFrom, 0), "0:6 1:2 2:5 ");
  EXPECT_EQ(rows(&GameBackend::ReadBoardFrom, 3), "3:4 4:1 ");
  // Three rows centre on the player where they can. The first player has nobody above, so the
  // window starts at 0; player 5 at position 2 stands in the middle; player 3, without a row, gets
  // the end of the board.
  EXPECT_EQ(rows(&GameBackend::ReadBoardAround, "player-6"), "0:6 1:2 2:5 ");
  EXPECT_EQ(rows(&GameBackend::ReadBoardAround, "player-5"), "1:2 2:5 3:4 ");
  EXPECT_EQ(rows(&GameBackend::ReadBoardAround, "player-3"), "2:5 3:4 4:1 ");
  EXPECT_EQ(rows(&GameBackend::ReadFriendsBoardAround, "player-5"), "0:5 ");
}

// Like every save, it waits in memory for the disk and is not lost.
TEST_F(LocalBackend, AResultThatCannotBeWrittenYetCountsAndIsWrittenLater) {
  const BackendContext context = LogInAs("42").context;
  // A directory under the name of the temporary file makes the write fail, while the real file
  // stays readable.
  std::filesystem::create_directory(file + ".new");
  EXPECT_THAT(Report(context).value.json, testing::HasSubstr(R"("WinCount":1,)"));
  // The answer already counts the win, but the file has no tally yet.
  EXPECT_THAT(ReadFile(file), testing::Optional(testing::Not(testing::HasSubstr("tallies\":[{"))));
  std::filesystem::remove(file + ".new");
  EXPECT_THAT(Report(context).value.json, testing::HasSubstr(R"("WinCount":2,)"));
  // The next save carries both results, so the file goes straight to 2.
  EXPECT_THAT(ReadFile(file), testing::Optional(testing::HasSubstr(R"("wins":2,)")));
}

TEST_F(LocalBackend, AFileThatCannotBeReadNowFailsTheCallAndLosesNothing) {
  const BackendContext context = LogInAs("42").context;
  Report(context);
  const auto before = ReadFile(file);
  std::vector<BackendAnswer<BackendLogin>> answers;
  // The reply is made beforehand and the calls go to the backend directly, so that each obstacle
  // lasts just for its own call and is gone before the frame that delivers the answers.
  const BackendReply<BackendLogin> reply(lifetime, [&](auto& answer) { answers.push_back(answer); });
  {
    const OtherUsersFile locked(file);
    backend.LogIn(social.token, true, reply);
  }
  {
    const OutOfDescriptors full;
    backend.LogIn(social.token, true, reply);
  }
  app.Step();
  ASSERT_EQ(answers.size(), 2u);
  // An answer without an error falls back to an empty one, whose name does not match, so the check
  // fails without reading a missing value.
  for (const auto& answer : answers) EXPECT_EQ(answer.error.value_or(BackendError{}).name, "StorageFailed");
  EXPECT_EQ(ReadFile(file), before);
  // A file that cannot be read now must not be taken for a damaged one, or it would be moved away
  // and the account made anew.
  EXPECT_FALSE(FileExists(file + ".damaged"));
  EXPECT_FALSE(LogInAs("42").newlyCreated);
  EXPECT_THAT(Report(context).value.json, testing::HasSubstr(R"("WinCount":2,)"));
}

TEST_F(LocalBackend, ADamagedFileIsSetAside) {
  const BackendContext lost = LogInAs("42").context;
  // Valid at the start but cut off, like a write that was broken off. The text must be found
  // unchanged beside the new file.
  ReplaceFile(file, R"({"accounts":[{"playerId")");
  EXPECT_TRUE(LogInAs("43").newlyCreated);
  EXPECT_EQ(ReadFile(file + ".damaged"), R"({"accounts":[{"playerId")");
  EXPECT_TRUE(Report(lost).error) << "the old session must not reach the new first player";
}

}  // namespace
}  // namespace kelvor::test
