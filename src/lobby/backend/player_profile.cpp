/*
 * Holds the signed-in player's data, refreshes it and tells listeners what changed. A successful
 * sign-in fills the fields, marks the profile ready and starts the portrait download, whose result
 * is announced separately. Results and leaderboards are refused until the profile is ready, and
 * both look up the game in the pool that came with the sign-in. Backend answers arrive through
 * callbacks, and a recorded result replaces the stored statistic before anyone hears of it.
 */
#include "lobby/backend/player_profile.h"

#include <algorithm>

#include "lobby/boot/authentication_manager.h"
#include "lobby/identity/login_info.h"
#include "platform/engine/core/log.h"
#include "platform/services/picture_download.h"
#include "platform/services/social_network.h"
#include "platform/storage/preferences.h"

namespace kelvor::IdentityAndSocial {
namespace {

using enum PlayerProfileUpdateType;

constexpr int kHallOfFameRows = 10;
constexpr int kRowsAroundPlayer = 20;
constexpr LeaderboardRequest::Details kRowDetails{.displayName = true, .avatarUrl = true, .locations = true};

// The parameter of the "UpdateGameResult" cloud function, sent as JSON with these member names as
// keys.
struct GameResultParameter {
  std::string GameId;
  GameResultStatus Status;

  void Fields(JsonFields& field) { field("GameId", GameId)("Status", Status); }
};

}  // namespace

void PlayerProfile::OnStart() {
  IsProfileReady = false;
  PlayfabId.clear();
  // Needs the AuthenticationManager instance to exist by now. A sign-in that finished before this
  // line would not reach the profile.
  AuthenticationManager::instance()->OnAuthenticationFinish.Add(
      this, std::bind_front(&PlayerProfile::OnPlayerAuthenticated, this));
}

void PlayerProfile::OnPlayerAuthenticated(AuthenticationManager&, const AuthenticationEventArgs& result) {
  // A failure is announced without touching the stored fields, so listeners must check for a null
  // payload before reading it.
  if (!result.Succeeded) return OnProfileUpdated.Raise(*this, nullptr);
  PlayfabId = result.PlayfabId;
  AuthenticationContext = result.AuthenticationContext;
  SessionTicket = result.SessionTicket;
  const StartupData& data = result.StartupData;
  DisplayName = data.DisplayName;
  AllGameStats = data.GameStats;
  ProfilePictureUrl = data.AvatarUrl;
  CountryCode = data.CountryCode;
  Age = data.Age;
  Sex = data.Sex;
  GameConfigPool = data.GamePool;
  // Set only after all fields are copied and before the announcement, so that listeners to ALL can
  // use the profile at once.
  IsProfileReady = true;
  Announce({ALL});

  // The download comes after the ALL announcement, so ProfilePicture may still be empty or hold an
  // earlier portrait then. PROFILE_PICTURE follows once there is an answer.
  StartRoutine(GetSpriteFromUrl(ProfilePictureUrl, [this](Sprite picture) {
    ProfilePicture = std::move(picture);
    Announce({PROFILE_PICTURE});
  }));
  Log::Info("Player profile is ready");
}

// Only the ready flag is cleared. The name, ids and session fields keep their values until the
// next successful sign-in, so readers must go by IsProfileReady.
void PlayerProfile::SignOut() {
  Use<Preferences>().SetInt(LOGOUT_KEY_PRESSED, 1);
  Use<SocialNetwork>().LogOut();
  IsProfileReady = false;
  OnProfileUpdated.Raise(*this, nullptr);
}

// The parameters are taken by value because the coroutine is suspended during the download, when
// references to the caller's strings could already dangle.
Routine PlayerProfile::GetSpriteFromUrl(std::string address, std::function<void(Sprite)> callback) {
  profilePictureDownloadRunning = true;
  DownloadedPicture picture;
  co_await DownloadPortrait(address, picture);
  // An error that is not a network error means the address itself no longer serves a picture. With
  // no error, or with a network error, the address is kept and the callback runs.
  const bool isStale = !picture.error.empty() && !picture.isNetworkError;
  isStale ? UpdateProfilePicture() : callback(picture.sprite);
  // Cleared last, so a listener that the callback reaches still sees the download as running.
  profilePictureDownloadRunning = false;
}

void PlayerProfile::UpdateProfilePicture() {
  Log::Info("Updating profile picture");
  const auto stored = [](const BackendAnswer<std::monostate>& answer) {
    answer.error ? LogPlayFabError(*answer.error) : Log::Info("Profile Picture updated");
  };
  const auto answered = [this, stored](const GraphResult& answer) {
    // The identity query also carries the picture address, so the parser used at sign-up serves
    // here too. Without an identity nothing is sent, and the backend keeps its old address.
    const std::optional<LoginInfo> identity = ReadGraphIdentity(answer);
    if (!identity) return Log::Error("Graph Api Error while updating profile picture\n{}", answer.error);
    Use<GameBackend>().SetAvatarUrl(AuthenticationContext, identity->profilePicUrl, {this, stored});
  };
  Use<SocialNetwork>().Query(kIdentityQuery, {this, answered});
}

// Refuses before any backend call if the profile is not ready or the game is not in the pool. The
// backend works out the new statistic; this side only stores what it returns.
void PlayerProfile::UpdateGameResult(const std::string& gameId, GameResultStatus status,
                                     Callback<bool> onComplete) {
  if (!IsProfileReady) {
    Log::Error("PlayerProfile is not available/ready!");
    return onComplete(false);
  }
  if (!FindGame(gameId)) {
    Log::Error("Game Id {} does not exist is allowed game pool", gameId);
    return onComplete(false);
  }
  const auto answered = [this, onComplete](const BackendAnswer<FunctionResult>& answer) {
    if (answer.error) LogPlayFabError(*answer.error);
    // There are three ways to fail: the call itself, an error inside the cloud function, or JSON
    // that is no GameStat. Each ends in onComplete(false), and nothing stored changes.
    const bool ran = !answer.error && !answer.value.executionError;
    const auto stat = ran ? TryFromJson<GameStat>(answer.value.json) : std::nullopt;
    if (!stat) return onComplete(false);
    // The new statistic is stored first, so both the callback and the listeners to GAME_STAT read
    // the updated value.
    StoreStat(*stat);
    onComplete(true);
    Announce({GAME_STAT, {stat->GameName}});
  };
  Use<GameBackend>().RunFunction(AuthenticationContext, "UpdateGameResult",
                                 ToJson(GameResultParameter{gameId, status}), {this, answered});
}

void PlayerProfile::StoreStat(const GameStat& stat) {
  // Matched by name, so each game keeps one entry: a second result for a game overwrites its
  // entry, and a game without one is appended.
  const auto stored = std::ranges::find(AllGameStats, stat.GameName, &GameStat::GameName);
  if (stored == AllGameStats.end()) return AllGameStats.push_back(stat);
  *stored = stat;
}

void PlayerProfile::GetLeaderBoard(const std::string& gameId, const std::string& leaderBoardName,
                                   LeaderboardType type,
                                   Callback<std::optional<LeaderBoardResult>> onFinish) {
  if (!IsProfileReady) {
    Log::Error("PlayerProfile is not ready/available!");
    return onFinish(std::nullopt);
  }
  // The pointer leads into GameConfigPool and is used only within this call, not in the reply,
  // since a new sign-in replaces the pool.
  const GameConfig* game = FindGame(gameId);
  if (!game || !std::ranges::count(game->LeaderBoardNames, leaderBoardName)) return onFinish(std::nullopt);

  const BackendReply<Leaderboard> reply(this, [onFinish](const BackendAnswer<Leaderboard>& answer) {
    if (!answer.error) return onFinish(LeaderBoardResult{answer.value.rows, answer.value.nextReset});
    onFinish(std::nullopt);
    LogPlayFabError(*answer.error);
  });
  GameBackend& backend = Use<GameBackend>();
  // For a game named "Chess" and the board "Weekly" this gives "Chess_Weekly". The caller passes
  // the game's id, but the statistic is built from its name.
  const std::string statistic = game->GameName + "_" + leaderBoardName;
  switch (type) {
    case LeaderboardType::HALL_OF_FAME:
      // Reads from position 0, the top of the board, so the player's own row appears only if it is
      // among the first 10.
      return backend.ReadBoardFrom(AuthenticationContext, {statistic, kHallOfFameRows, kRowDetails}, 0,
                                   reply);
    case LeaderboardType::GLOBAL:
      // Centred on PlayfabId, so the player's surroundings are shown at whatever rank they hold.
      return backend.ReadBoardAround(AuthenticationContext, {statistic, kRowsAroundPlayer, kRowDetails},
                                     PlayfabId, reply);
    case LeaderboardType::FRIEND:
      // Friends are compared over all games.
      return backend.ReadFriendsBoardAround(
          AuthenticationContext, {leaderBoardName, kRowsAroundPlayer, kRowDetails}, PlayfabId, reply);
  }
}

// Null if no game has this id. The pointer is valid only until GameConfigPool changes.
const GameConfig* PlayerProfile::FindGame(const std::string& gameId) const {
  const auto found = std::ranges::find(GameConfigPool, gameId, &GameConfig::GameId);
  return found != GameConfigPool.end() ? &*found : nullptr;
}

void PlayerProfile::LogPlayFabError(const BackendError& error) { Log::Error(error.Report()); }

}  // namespace kelvor::IdentityAndSocial
