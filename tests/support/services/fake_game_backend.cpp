/*
 * Answers calls to the game backend with values that the test has set. The public requests all go
 * through Reply, which notes the call as text, picks the value or an error, and queues the answer
 * for a later Pump. That text serves twice: tests read it in `calls`, and `failing` is compared
 * with its beginning.
 */
#include "support/services/fake_game_backend.h"

#include <fmt/format.h>

namespace kelvor::test {
namespace {

// Ten rows of "wins" with all details read "10 of wins". If one detail is not asked for, " (bare)"
// follows.
std::string Describe(const LeaderboardRequest& request) {
  // Binding needs a name for every field, so a detail added to the request stops this from
  // compiling until it is handled here.
  const auto& [name, avatar, locations] = request.details;
  return fmt::format("{} of {}{}", request.mostRows, request.statistic,
                     name && avatar && locations ? "" : " (bare)");
}

}  // namespace

template <class T>
void FakeGameBackend::Reply(const Context& context, const std::string& call, BackendReply<T> done, T value) {
  // Noted before the outcome is chosen, so calls that fail are listed as well.
  calls.push_back(call);
  BackendAnswer<T> answer{std::move(value)};
  // An empty `failing` has to be ruled out, because every string starts with the empty one. Set to
  // "data", it fails "data Configured" but not "name Ada".
  if (context.sessionTicket != login.context.sessionTicket || (!failing.empty() && call.starts_with(failing)))
    answer = {.error = BackendError{"Unavailable", "as the test asked"}};
  // The value was copied when the call came in, so a field that the test changes now affects later
  // calls only.
  Later([done, answer] { done(answer); });
}

void FakeGameBackend::LogIn(const std::string& accessToken, bool createAccount,
                            BackendReply<BackendLogin> done) {
  // The login's own context is passed, so the ticket always matches and only `failing` can make a
  // login fail.
  Reply(login.context, "login " + accessToken + (createAccount ? "" : " (no creation)"), done, login);
}

void FakeGameBackend::ReadUserData(const Context& context, const std::vector<std::string>& keys,
                                   BackendReply<UserData> done) {
  Reply(context, fmt::format("data {}", fmt::join(keys, " ")), done, userData);
}

void FakeGameBackend::RunFunction(const Context& context, const std::string& name,
                                  const std::string& parameter, BackendReply<FunctionResult> done) {
  // A function that the test has not set gets a default result, not an error, and is added to the
  // map. Name and parameter are noted with no space between them.
  Reply(context, "function " + name + parameter, done, functions[name]);
}

void FakeGameBackend::SetDisplayName(const Context& context, const std::string& name,
                                     BackendReply<std::string> done) {
  Reply(context, "name " + name, done, name);
}

void FakeGameBackend::SetAvatarUrl(const Context& context, const std::string& url, BackendReply<> done) {
  Reply(context, "avatar " + url, done, std::monostate());
}

void FakeGameBackend::ReadBoardFrom(const Context& context, const LeaderboardRequest& request,
                                    int firstPosition, BackendReply<Leaderboard> done) {
  // Position and row count are only noted. All three board requests answer with the whole `board`,
  // so the first word of the text tells them apart.
  Reply(context, fmt::format("from {}: {}", firstPosition, Describe(request)), done, board);
}

void FakeGameBackend::ReadBoardAround(const Context& context, const LeaderboardRequest& request,
                                      const std::string& playerId, BackendReply<Leaderboard> done) {
  Reply(context, "around " + playerId + ": " + Describe(request), done, board);
}

void FakeGameBackend::ReadFriendsBoardAround(const Context& context, const LeaderboardRequest& request,
                                             const std::string& playerId, BackendReply<Leaderboard> done) {
  Reply(context, "friends " + playerId + ": " + Describe(request), done, board);
}

}  // namespace kelvor::test
