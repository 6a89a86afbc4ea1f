/*
 * Answers each backend call by loading the accounts file, running the call's work on it and saving
 * what changed. LogIn turns an access token into a session ticket, and the other calls pass
 * through ServePlayer, which turns the ticket back into an account. Work runs at once, inside the
 * call, so its lambdas may capture arguments by reference. Only the answer waits, in a queue that
 * Pump empties.
 */
#include "drivers/local/backend/local_game_backend.h"

#include <algorithm>

#include "drivers/local/backend/game_pool.h"
#include "drivers/local/backend/leaderboards.h"
#include "drivers/local/secret.h"
#include "platform/services/social_network.h"
#include "platform/storage/files.h"
#include "platform/storage/saved_files.h"

namespace kelvor {
namespace {

using backend::Account;
using backend::Accounts;

// Thrown by work to turn a call down. It is a runtime_error too, so Serve must catch it before the
// general case, or it would be reported as a storage failure.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Accounts Load(const std::string& path) {
  return LoadOrSetAside(path, [](const std::string& json) { return FromJson<Accounts>(json); })
      .value_or(Accounts{});
}

// The pointer leads into the vector and is good only until an account is added.
Account* FindBySocialId(std::vector<Account>& players, const std::string& socialId) {
  const auto found = std::ranges::find(players, socialId, &Account::socialId);
  return found != players.end() ? &*found : nullptr;
}

}  // namespace

template <class T, class Work>
void LocalGameBackend::Serve(BackendReply<T> done, Work work) {
  BackendAnswer<T> answer;
  try {
    const std::string path = DataFile(kFileName);
    Accounts accounts = Load(path);
    const std::string before = ToJson(accounts);
    T value = work(accounts.all);
    // Comparing the JSON spares calls that only read a write to disk. Work that throws never gets
    // here, so its half-made changes are dropped with the local copy.
    if (std::string after = ToJson(accounts); after != before)
      Use<SavedFiles>().Write(path, std::move(after));
    answer.value = std::move(value);
  } catch (const Refusal& refusal) {
    answer.error = {"Refused", refusal.what()};
  } catch (const std::runtime_error& failure) {
    answer.error = {"StorageFailed", failure.what()};
  }
  // Failures are posted as well, so `done` hears of either outcome. Both captures are copies
  // because the locals are gone by then.
  answers_.Post([done, answer] { done(answer); });
}

template <class T, class Work>
void LocalGameBackend::ServePlayer(const Context& context, BackendReply<T> done, Work work) {
  Serve<T>(std::move(done), [&](Players& players) {
    const auto session = socialIdOfTicket_.find(context.sessionTicket);
    // A ticket is also refused when its account is no longer in the file, for instance after Load
    // has started over with an empty list.
    Account* caller = session != socialIdOfTicket_.end() ? FindBySocialId(players, session->second) : nullptr;
    if (!caller) throw Refusal("The session is not valid");
    // `caller` points into `players`, so work must not add or remove accounts in that list.
    return work(*caller, players);
  });
}

void LocalGameBackend::LogIn(const std::string& accessToken, bool createAccount,
                             BackendReply<BackendLogin> done) {
  Serve<BackendLogin>(std::move(done), [&](Players& players) {
    const std::optional<std::string> socialId = Use<SocialNetwork>().AccountOfToken(accessToken);
    if (!socialId) throw Refusal("The social network does not know the access token");
    const bool isNew = !FindBySocialId(players, *socialId);
    if (isNew && !createAccount) throw Refusal("There is no such account");
    // With two accounts in the file the next is "player-3". Numbering by size keeps ids unique
    // only as long as no stored account is removed.
    if (isNew) players.push_back({"player-" + std::to_string(players.size() + 1), *socialId});

    const std::string ticket = NewSecret();
    // Each login adds a ticket and leaves the player's earlier ones valid.
    socialIdOfTicket_[ticket] = *socialId;
    // Looked up again because adding the account may have moved the others in memory.
    return BackendLogin{isNew, FindBySocialId(players, *socialId)->playerId, {ticket}};
  });
}

void LocalGameBackend::ReadUserData(const Context& context, const std::vector<std::string>& keys,
                                    BackendReply<UserData> done) {
  ServePlayer<UserData>(context, std::move(done), [&](const Account& caller, const Players&) {
    UserData data;
    for (const auto& [key, value] : caller.userData) {
      // Keys the player has no value for are left out of the answer; they are not an error.
      if (std::ranges::count(keys, key)) data[key] = value;
    }
    return data;
  });
}

void LocalGameBackend::RunFunction(const Context& context, const std::string& name,
                                   const std::string& parameter, BackendReply<FunctionResult> done) {
  ServePlayer<FunctionResult>(context, std::move(done), [&](Account& caller, const Players&) {
    // A function that fails says so inside its result, so the call itself still counts as
    // answered.
    return backend::RunCloudFunction(caller, name, parameter);
  });
}

void LocalGameBackend::SetDisplayName(const Context& context, const std::string& name,
                                      BackendReply<std::string> done) {
  ServePlayer<std::string>(context, std::move(done), [&](Account& caller, const Players&) {
    // PlayerLogin takes an empty name to mean that the player is not set up yet.
    if (name.empty()) throw Refusal("A display name cannot be empty");
    return caller.displayName = name;
  });
}

void LocalGameBackend::SetAvatarUrl(const Context& context, const std::string& url, BackendReply<> done) {
  ServePlayer<std::monostate>(context, std::move(done), [&](Account& caller, const Players&) {
    caller.avatarUrl = url;
    return std::monostate();
  });
}

void LocalGameBackend::ReadBoardFrom(const Context& context, const LeaderboardRequest& request,
                                     int firstPosition, BackendReply<Leaderboard> done) {
  ServePlayer<Leaderboard>(context, std::move(done), [&](const Account&, const Players& players) {
    return backend::BoardFrom(players, request, firstPosition);
  });
}

void LocalGameBackend::ReadBoardAround(const Context& context, const LeaderboardRequest& request,
                                       const std::string& playerId, BackendReply<Leaderboard> done) {
  ServePlayer<Leaderboard>(context, std::move(done), [&](const Account&, const Players& players) {
    return backend::BoardAround(players, request, playerId);
  });
}

// The local social network has no friends, so the player is alone on this board.
void LocalGameBackend::ReadFriendsBoardAround(const Context& context, const LeaderboardRequest& request,
                                              const std::string& playerId, BackendReply<Leaderboard> done) {
  // `circle` is a copy on purpose. Erasing from the list itself would make Serve write the file
  // without the other accounts.
  ServePlayer<Leaderboard>(context, std::move(done), [&](const Account&, Players circle) {
    std::erase_if(circle, [&](const Account& player) { return player.playerId != playerId; });
    return backend::BoardAround(circle, request, playerId);
  });
}

}  // namespace kelvor
