// PlayerProfile: the player on the game backend, with their results and leaderboards. Only a backend sign-in
// makes it ready.
#pragma once

#include "lobby/backend/authentication_records.h"
#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"
#include "platform/graphics/picture.h"

namespace kelvor::IdentityAndSocial {

class AuthenticationManager;

enum class PlayerProfileUpdateType {
  NONE,
  ALL,
  PROFILE_PICTURE,
  PROFILE_INFO,
  GAME_STAT,
  SESSION_DATA,
  OTHERS
};
enum class GameResultStatus { WIN, LOSE, DRAW };
enum class LeaderboardType { HALL_OF_FAME, GLOBAL, FRIEND };

struct PlayerProfileUpdateArgs {
  PlayerProfileUpdateType UpdateType = PlayerProfileUpdateType::NONE;
  // Only for GAME_STAT.
  std::vector<std::string> NameOfGamesToUpdateStat;
};

struct LeaderBoardResult {
  std::vector<LeaderboardRow> Entries;
  std::optional<Date> NextReset;
};

class PlayerProfile : public Component, public SingleInstance<PlayerProfile> {
 public:
  // The preference that keeps a player who signed out from being signed in again unasked.
  static constexpr std::string_view LOGOUT_KEY_PRESSED = "fb_logut_pressed";

  std::string ProfilePictureUrl;
  std::string CountryCode;
  int Age = 0;
  SexType Sex = SexType::MALE;
  Sprite ProfilePicture;
  std::string DisplayName;
  // This and the context are secrets: never log or store them.
  std::string SessionTicket;
  bool IsProfileReady = false;
  std::string PlayfabId;
  std::vector<GameConfig> GameConfigPool;
  std::vector<GameStat> AllGameStats;
  BackendContext AuthenticationContext;

  // Without a payload after a failed sign-in and after a sign-out.
  Event<PlayerProfile&, const PlayerProfileUpdateArgs*> OnProfileUpdated;

  void OnPlayerAuthenticated(AuthenticationManager& sender, const AuthenticationEventArgs& result);
  void UpdateGameResult(const std::string& gameId, GameResultStatus status, Callback<bool> onComplete = {});
  // Answers none on failure, and nothing at all for a type that is none of the three.
  void GetLeaderBoard(const std::string& gameId, const std::string& leaderBoardName, LeaderboardType type,
                      Callback<std::optional<LeaderBoardResult>> onFinish);
  void SignOut();

  // Gives the backend the social network's present picture address. It downloads nothing.
  void UpdateProfilePicture();
  // Answers none where the address cannot be reached. Where it holds no picture any more, there is no answer
  // and the address is renewed for the next sign-in.
  Routine GetSpriteFromUrl(std::string address, std::function<void(Sprite)> callback);
  bool IsProfilePictureDownloadRunning() const { return profilePictureDownloadRunning; }
  static void LogPlayFabError(const BackendError& error);

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override;

  void Announce(const PlayerProfileUpdateArgs& update) { OnProfileUpdated.Raise(*this, &update); }
  const GameConfig* FindGame(const std::string& gameId) const;
  void StoreStat(const GameStat& stat);

  bool profilePictureDownloadRunning = false;
};

}  // namespace kelvor::IdentityAndSocial
