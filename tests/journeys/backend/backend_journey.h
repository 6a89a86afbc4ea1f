// BackendJourney: the shipped scenes, with the backend sign-in started by the test, as no screen does it.
#pragma once

#include <gmock/gmock.h>

#include "lobby/backend/player_profile.h"
#include "lobby/boot/authentication_manager.h"
#include "support/journey/journey.h"
#include "support/services/fake_game_backend.h"

namespace kelvor::test {

using namespace IdentityAndSocial;
using testing::ElementsAre;
using testing::IsEmpty;

class BackendJourney : public Journey {
 protected:
  using Words = std::vector<std::string>;

  static AuthenticationManager& Manager() { return *AuthenticationManager::instance(); }
  static PlayerProfile& Profile() { return *PlayerProfile::instance(); }

  void ProvideDoubles() {
    social = &Provide<SocialNetwork, FakeSocialNetwork>();
    backend = &Provide<GameBackend, FakeGameBackend>();
  }

  void Listen() {
    Manager().OnAuthenticationFinish.Add(lifetime, [this](auto&, const AuthenticationEventArgs& result) {
      EXPECT_EQ(result.Succeeded, result.Error == AuthenticationErrorType::NONE);
      endings.push_back(result.Error);
    });
    Profile().OnProfileUpdated.Add(lifetime, [this](auto&, const PlayerProfileUpdateArgs* update) {
      constexpr const char* kNames[] = {"?", "all", "picture", "info", "stat"};
      updates.push_back(update ? kNames[static_cast<int>(update->UpdateType)] : "none");
      if (!update) return;
      for (const std::string& game : update->NameOfGamesToUpdateStat) updates.back() += " " + game;
    });
  }

  void LaunchWithDoubles() {
    LaunchToLobby([this] { ProvideDoubles(); });
    Listen();
  }

  // Long enough for a whole chain whose services answer in the next frame.
  void Settle() { app->Wait(0.4); }

  void SignIn() {
    Manager().StartAuthentication();
    Settle();
  }

  // Both give every answer that came.
  std::vector<bool> Record(const std::string& gameId, GameResultStatus status) {
    std::vector<bool> answers;
    const Lifetime asking;
    Profile().UpdateGameResult(gameId, status, {asking, [&](bool done) { answers.push_back(done); }});
    app->Wait(0.1);
    return answers;
  }
  Words Board(const std::string& gameId, const std::string& name, LeaderboardType type) {
    Words answers;
    const auto describe = [&](std::optional<LeaderBoardResult> board) {
      answers.push_back(board ? "rows:" : "none");
      if (!board) return;
      for (const auto& row : board->Entries)
        answers.back() += fmt::format(" {} {}", row.displayName, row.value);
    };
    const Lifetime asking;
    Profile().GetLeaderBoard(gameId, name, type, {asking, describe});
    app->Wait(0.1);
    return answers;
  }

  FakeSocialNetwork* social = nullptr;
  FakeGameBackend* backend = nullptr;
  std::vector<AuthenticationErrorType> endings;
  Words updates;
};

}  // namespace kelvor::test
