#include <filesystem>

#include "app/scenes/scenes.h"
#include "journeys/backend/backend_journey.h"
#include "lobby/boot/initial_login_menu.h"
#include "platform/storage/preferences.h"
#include "shell/scenes/loading_screen.h"

namespace kelvor::test {
namespace {

using enum AuthenticationErrorType;
using DurvKit::Utility::LoadingScreen;
using BackendSignIn = BackendJourney;

TEST_F(BackendSignIn, TheChainEndsExactlyOnceWhateverHappens) {
  LaunchWithDoubles();
  const std::string login = "login secret-token", read = "data Configured", name = "name Ada",
                    avatar = "avatar http://127.0.0.1:7450/faces/42.png", start = "function playerLogin";
  const auto isNew = [this] { backend->login.newlyCreated = true; };
  const auto failAt = [this](std::string call) { return [=, this] { backend->failing = call; }; };
  const auto graph = [this](GraphResult result) { return [=, this] { social->graphResult = result; }; };
  const auto startup = [this](FunctionResult result) {
    return [=, this] { backend->functions["playerLogin"] = result; };
  };
  const struct {
    const char* what;
    std::vector<Action> arrange;
    AuthenticationErrorType ending;
    Words calls;
  } cases[] = {
      {"returning", {}, NONE, {login, read, start}},
      {"new", {isNew}, NONE, {login, name, avatar, start}},
      {"never set up", {[this] { backend->userData.clear(); }}, NONE, {login, read, name, avatar, start}},
      {"oddly set up",
       {[this] { backend->userData["Configured"] = "True"; }},
       NONE,
       {login, read, name, avatar, start}},
      {"cancelled", {[this] { social->loginResult.cancelled = true; }}, FB_LOGIN_FAILED, {}},
      {"social error", {[this] { social->loginResult.error = "down"; }}, FB_LOGIN_FAILED, {}},
      {"backend login", {failAt("login")}, PLAYFAB_LOGIN_FAILED, {login}},
      {"user data", {failAt("data")}, PLAYFAB_CONFIGURATION_ERROR, {login, read}},
      {"graph error", {isNew, graph({"{}", "down"})}, GRAPH_API_ERROR, {login}},
      {"graph nonsense", {isNew, graph({"<html>"})}, GRAPH_API_ERROR, {login}},
      {"name", {isNew, failAt("name")}, PLAYFAB_CONFIGURATION_ERROR, {login, name}},
      {"avatar", {isNew, failAt("avatar")}, PLAYFAB_CONFIGURATION_ERROR, {login, name, avatar}},
      {"function call", {failAt("function")}, PLAYFAB_CONFIGURATION_ERROR, {login, read, start}},
      {"function run",
       {startup({"{}", BackendError{"Threw", "line 3"}})},
       PLAYFAB_CONFIGURATION_ERROR,
       {login, read, start}},
      {"no result", {startup({})}, PLAYFAB_CONFIGURATION_ERROR, {login, read, start}},
      {"wrong result", {startup({R"({"XP":"a lot"})"})}, PLAYFAB_CONFIGURATION_ERROR, {login, read, start}}};

  for (const auto& [what, arrange, ending, calls] : cases) {
    SCOPED_TRACE(what);
    Profile().SignOut();
    ProvideDoubles();
    endings.clear();
    updates.clear();
    for (const Action& step : arrange) step();
    SignIn();
    EXPECT_THAT(endings, ElementsAre(ending));
    EXPECT_EQ(backend->calls, calls);
    EXPECT_EQ(Profile().IsProfileReady, ending == NONE);
    EXPECT_EQ(updates, (ending == NONE ? Words{"all", "picture"} : Words{"none"}));
    EXPECT_EQ(LoadingScreen::instance()->m_Slider->node().IsActive(), ending == NONE);
    EXPECT_FALSE(Use<Preferences>().HasKey(PlayerProfile::LOGOUT_KEY_PRESSED));
  }
  EXPECT_EQ(log.Count("Threw\nline 3"), 1);
  EXPECT_EQ(log.Count("secret-"), 0);
}

TEST_F(BackendSignIn, ANewPlayerFillsTheBarStepByStep) {
  LaunchWithDoubles();
  social->loggedIn = backend->login.newlyCreated = true;
  social->delaySeconds = backend->delaySeconds = 0.5;
  Manager().OnAuthenticationRequested();
  EXPECT_THAT(social->permissions, IsEmpty()) << "a player who is logged in is not asked again";

  const auto shown = [] { return LoadingScreen::instance()->m_Slider->Value(); };
  for (const float progress : {0.35f, 0.45f, 0.5f, 0.6f, 0.7f, 1.f})
    EXPECT_TRUE(app->WaitFor([&] { return shown() == progress; }, 1)) << progress;
}

TEST_F(BackendSignIn, ChainsSideBySideEachEndOnce) {
  LaunchWithDoubles();
  Manager().StartAuthentication();
  SignIn();
  EXPECT_THAT(endings, ElementsAre(NONE, NONE));
}

TEST_F(BackendSignIn, AFailureAtStartUpLeadsToTheLobbyAndOffersRetries) {
  Launch([this] { ProvideDoubles(); });
  backend->failing = "login";
  social->initialized = social->loggedIn = true;
  // The boot's own probe is kept from getting to the lobby first.
  app->Step();
  Manager().StopRoutines();
  Listen();
  Manager().TryLoginFB();
  app->Until("Could not log in to facebook!", 1);
  ArriveIn(scenes::kLobby, 5);

  InitialLoginMenu& menu = *Manager().m_InitialLoginMenu;
  const auto retry = [&] {
    menu.Show();
    app->TapWhenReady("boot login button");
    Settle();
    return menu.m_ErrorText->GetText();
  };
  EXPECT_EQ(retry(), "Could not log in to game server!");
  EXPECT_TRUE(app->Shows("Could not log in to game server!"));
  backend->failing.clear();
  backend->userData.clear();
  social->graphResult.error = "down";
  EXPECT_EQ(retry(), "Could not log in to facebook!");
  backend->userData["Configured"] = "true";
  retry();
  EXPECT_THAT(endings, ElementsAre(PLAYFAB_LOGIN_FAILED, PLAYFAB_LOGIN_FAILED, GRAPH_API_ERROR, NONE));
  EXPECT_EQ(log.Count("Initial Authentication finish"), 1);

  // No handler is left over to answer a chain that somebody else starts.
  app->UntilGone("toast");
  backend->failing = "login";
  SignIn();
  EXPECT_FALSE(app->Shows("toast"));
}

TEST_F(BackendSignIn, TheOlderPanelLogsInOrStepsAside) {
  LaunchWithDoubles();
  EXPECT_FALSE(app->Shows("account panel"));
  int guests = 0;
  Manager().OnGuestModeInitialized.Add(lifetime, [&] { ++guests; });
  Manager().ShowLoginPanel();
  app->TapWhenReady("account guest");
  EXPECT_EQ(guests, 1);
  EXPECT_FALSE(app->Shows("account panel"));

  const auto staysAfterTapAt = [&](Vec2 point) {
    app->PressAt(point);
    app->Release();
    return app->Shows("account panel");
  };
  constexpr Vec2 kBackdrop{0, 700};
  Manager().ShowLoginPanel();
  EXPECT_TRUE(staysAfterTapAt(kBackdrop));
  app->Wait(1);
  EXPECT_TRUE(staysAfterTapAt(app->CentreOf("account text")));
  EXPECT_FALSE(staysAfterTapAt(kBackdrop));

  Manager().ShowLoginPanel();
  app->TapWhenReady("account login");
  Settle();
  EXPECT_FALSE(app->Shows("account panel"));
  EXPECT_THAT(endings, ElementsAre(NONE));
}

TEST_F(BackendSignIn, ItWorksBeforeTheSocialNetworkIsInitializedAndAsksForTheLobbyOnce) {
  Launch();
  app->Step();
  Manager().StopRoutines();
  Listen();
  ASSERT_FALSE(Use<SocialNetwork>().IsInitialized());
  Manager().OnAuthenticationRequested();
  app->TapWhenReady("continue");
  ArriveIn(scenes::kLobby, 5);
  EXPECT_THAT(endings, ElementsAre(NONE));

  Manager().GoToLobby();
  app->Wait(0.2);
  EXPECT_FALSE(app->Shows("loading screen"));
}

TEST_F(BackendSignIn, TheLocalServicesKeepThePlayerAndNoSecret) {
  Words secrets;
  const auto signInAs = [&](const std::string& name) {
    Launch();
    app->Step();
    Manager().StopRoutines();
    Manager().TryLoginFB();
    app->Until("continue", 1);
    app->Type(name);
    app->TapWhenReady("continue");
    ArriveIn(scenes::kLobby, 5);
    secrets.insert(secrets.end(), {Use<SocialNetwork>().AccessToken().value(), Profile().SessionTicket});
  };
  signInAs("Maya");
  EXPECT_TRUE(Profile().ProfilePicture);
  for (const auto status : {GameResultStatus::WIN, GameResultStatus::DRAW, GameResultStatus::LOSE})
    EXPECT_THAT(Record("1004", status), ElementsAre(true));
  Record("1005", GameResultStatus::WIN);

  signInAs("Maya");
  EXPECT_EQ(log.Count("Registering new player"), 1);
  ASSERT_EQ(Profile().AllGameStats.size(), 2u);
  EXPECT_THAT(Profile().AllGameStats[0], testing::FieldsAre("kelvor", 1004, 1, 1, 1, 4, 0));
  EXPECT_THAT(Board("1004", "score", LeaderboardType::HALL_OF_FAME), ElementsAre("rows: Maya 4"));
  EXPECT_THAT(Board("1005", "score", LeaderboardType::GLOBAL), ElementsAre("rows: Maya 3"));
  EXPECT_THAT(Board("1004", "wins", LeaderboardType::FRIEND), ElementsAre("rows: Maya 2"));

  // The token of an earlier run opens nothing.
  bool refused = false;
  Use<GameBackend>().LogIn(secrets[0], true,
                           {lifetime, [&](auto& answer) { refused = answer.error.has_value(); }});
  Settle();
  EXPECT_TRUE(refused);

  Profile().SignOut();
  Launch();
  Manager().TryLoginFB();
  ArriveIn(scenes::kLobby, 5);
  EXPECT_FALSE(app->Shows("sign-in sheet")) << "a player who signed out is not asked again";
  Quit();

  for (const std::string& secret : secrets) {
    EXPECT_EQ(log.Count(secret), 0);
    for (const auto& file : std::filesystem::directory_iterator(data.Path()))
      EXPECT_THAT(ReadFile(file.path()).value(), testing::Not(testing::HasSubstr(secret))) << file.path();
  }
}

}  // namespace
}  // namespace kelvor::test
