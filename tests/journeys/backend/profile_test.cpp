#include "app/scenes/scenes.h"
#include "journeys/backend/backend_journey.h"
#include "lobby/backend/auth_manager.h"
#include "lobby/backend/backend_stub.h"
#include "lobby/backend/profile_testing.h"
#include "lobby/backend/profile_toast_notification.h"
#include "lobby/backend/profile_views.h"
#include "platform/engine/scene/scenes.h"

namespace kelvor::test {
namespace {

using enum GameResultStatus;
using enum LeaderboardType;

class BackendProfile : public BackendJourney {
 protected:
  BackendProfile() { LaunchWithDoubles(); }

  void BeReady() {
    SignIn();
    backend->calls.clear();
    updates.clear();
  }
  FunctionResult& ResultAnswer() { return backend->functions["UpdateGameResult"]; }
};

TEST_F(BackendProfile, WhatCannotBeAskedIsRefusedWithoutARequest) {
  EXPECT_THAT(Record("7", WIN), ElementsAre(false));
  EXPECT_THAT(Board("7", "wins", GLOBAL), ElementsAre("none"));
  BeReady();
  EXPECT_THAT(Record("8", WIN), ElementsAre(false));
  EXPECT_THAT(Board("8", "wins", GLOBAL), ElementsAre("none"));
  EXPECT_THAT(Board("7", "score", GLOBAL), ElementsAre("none"));
  EXPECT_THAT(Board("7", "wins", LeaderboardType{3}), IsEmpty());
  Profile().SignOut();
  EXPECT_THAT(Record("7", WIN), ElementsAre(false));
  EXPECT_THAT(backend->calls, IsEmpty());
  EXPECT_THAT(updates, ElementsAre("none"));
  EXPECT_FALSE(social->loggedIn);
}

TEST_F(BackendProfile, AResultReplacesItsGamesStatisticOrAddsOne) {
  BeReady();
  ResultAnswer() = {R"({"GameName":"chess","WinCount":4,"DrawCount":1})"};
  EXPECT_THAT(Record("7", DRAW), ElementsAre(true));
  EXPECT_THAT(backend->calls, ElementsAre(R"(function UpdateGameResult{"GameId":"7","Status":2})"));
  ResultAnswer() = {R"({"GameName":"go"})"};
  EXPECT_THAT(Record("7", WIN), ElementsAre(true));

  for (const FunctionResult& failure : {FunctionResult{}, {"[3]"}, {"{}", BackendError{}}}) {
    ResultAnswer() = failure;
    EXPECT_THAT(Record("7", WIN), ElementsAre(false)) << failure.json;
  }
  backend->failing = "function";
  EXPECT_THAT(Record("7", WIN), ElementsAre(false));
  EXPECT_EQ(log.Count(FakeGameBackend::kFailure), 1);

  EXPECT_THAT(updates, ElementsAre("stat chess", "stat go"));
  ASSERT_EQ(Profile().AllGameStats.size(), 2u);
  EXPECT_EQ(Profile().AllGameStats[0].DrawCount, 1);
}

TEST_F(BackendProfile, EachLeaderboardHasItsOwnRequest) {
  BeReady();
  backend->board.rows = {{.displayName = "Ada", .value = 4}};
  backend->failing = "friends";
  EXPECT_THAT(Board("7", "wins", HALL_OF_FAME), ElementsAre("rows: Ada 4"));
  EXPECT_THAT(Board("7", "wins", GLOBAL), ElementsAre("rows: Ada 4"));
  EXPECT_THAT(Board("7", "wins", FRIEND), ElementsAre("none"));
  EXPECT_THAT(backend->calls, ElementsAre("from 0: 10 of chess_wins", "around P1: 20 of chess_wins",
                                          "friends P1: 20 of wins"));
}

TEST_F(BackendProfile, AStalePictureAddressIsRenewedAndAnUnreachableOneIsNot) {
  const auto signInWith = [&](std::string address) {
    backend->functions["playerLogin"] = {R"({"AvatarUrl":")" + address + "\"}"};
    updates.clear();
    SignIn();
    EXPECT_FALSE(Profile().ProfilePicture || Profile().IsProfilePictureDownloadRunning());
    return backend->calls.back();
  };
  EXPECT_EQ(signInWith("http://127.0.0.1:7450/gone.png"), "avatar http://127.0.0.1:7450/faces/42.png");
  EXPECT_THAT(updates, ElementsAre("all"));
  EXPECT_EQ(signInWith("http://nowhere.invalid/42.png"), "function playerLogin");
  EXPECT_THAT(updates, ElementsAre("all", "picture"));
}

TEST_F(BackendProfile, TheSpaceBarRecordsAWinAndTheToastTellsHowItWent) {
  Use<Scenes>().Open("testing", [](Node& root) { root.Add<ProfileTesting>().m_GameName = "7"; });
  ProfileToastNotification& toast = *ProfileToastNotification::instance();
  const auto pressSpace = [&] {
    app->Send({InputEvent::Kind::Space});
    app->Wait(0.5);
    return app->Shows("profile toast") ? app->TextOf("profile toast text") : "";
  };
  toast.UpdateResultNotify(true);
  EXPECT_EQ(pressSpace(), "");

  BeReady();
  ResultAnswer() = {R"({"GameName":"chess"})"};
  EXPECT_EQ(pressSpace(), "Profile Updated");
  EXPECT_EQ(backend->calls.size(), 1u);
  EXPECT_EQ(toast.m_ProfilePicture->sprite, Profile().ProfilePicture);

  // This one comes while the first slides away.
  app->Wait(1.85);
  backend->failing = "function";
  EXPECT_EQ(pressSpace(), "Profile Updated Error");
  EXPECT_EQ(toast.m_IconIndicator->sprite, Art("icons/warning"));
  app->Wait(2.5);
  EXPECT_TRUE(app->Shows("Profile Updated Error"));
  app->Wait(0.7);
  EXPECT_FALSE(app->Shows("profile toast"));
  EXPECT_EQ(toast.m_Text->GetText(), "Profile Notification");
}

TEST_F(BackendProfile, TheOlderComponentOutlivesItsSceneAndCallsBackOnlyOnSuccess) {
  Use<Scenes>().Open("older", [](Node& root) {
    Node& holder = root.AddChild("auth");
    holder.AddChild("auth panel");
    holder.Add<AuthManager>();
  });
  Use<Scenes>().Unload("older");
  Settle();
  AuthManager& auth = *AuthManager::instance();
  Words heard;
  auth.OnAuthenticationComplete.Add(lifetime, [&](AuthManager& sender, const AuthEventArgs* args) {
    heard.push_back(fmt::format("{} {}", args ? args->DisplayId : "guest", sender.Authenticated));
  });
  const auto hear = [&](const char* word) {
    return Callback<>(lifetime, [&heard, word] { heard.push_back(word); });
  };

  auth.AuthenticationComplete("P1", "Ada", backend->login.context);
  for (const BackendContext& context : {backend->login.context, BackendContext{"expired"}}) {
    auth.SetDisplayName(context, "Eve", hear("name"));
    auth.SetAvatarUrl(context, "http://example.org/eve.png", hear("avatar"));
  }
  Settle();
  auth.ContinueAsGuest();
  EXPECT_THAT(heard, ElementsAre("Ada true", "name", "avatar", "guest false"));
  EXPECT_EQ(log.Count(FakeGameBackend::kFailure), 2);
  EXPECT_FALSE(auth.node().ChildAt(0).IsActive());
}

TEST(BackendStub, AnswersAtOnceWithAnEmptyRecord) {
  using Api = PlayFabCustom::PlayFabClientAPI;
  std::string json;
  Api::LoginWithFacebook("token", [&](auto login) { json = login.ToJson(); }, {});
  EXPECT_EQ(json, R"({"newlyCreated":false,"playerId":""})");
  Api::GetUserData({}, {}, {}, {});
}

}  // namespace
}  // namespace kelvor::test
