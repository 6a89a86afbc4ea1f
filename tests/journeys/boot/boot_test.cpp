#include "cardkit/scene/scene_guards.h"
#include "lobby/boot/internet_checker_v2.h"
#include "platform/engine/scene/scenes.h"
#include "shell/network/internet_checker.h"
#include "support/journey/journey.h"

namespace kelvor::test {
namespace {

using Boot = Journey;
using Condition = server::MemoryServer::Condition;

TEST_F(Boot, ReachesTheLobbyAndProbesAboutOnceASecondWhateverTheServerDoes) {
  for (const Condition condition :
       {Condition::Healthy, Condition::Unreachable, Condition::Slow, Condition::Rubbish}) {
    SCOPED_TRACE(static_cast<int>(condition));
    Server().SetCondition(condition);
    Launch();
    app->Until("Loading...", 0.05);
    app->Until("Loading Game...", 5.1);
    ArriveIn("lobby_scene", 1);

    app->Wait(10);
    const int before = Server().HttpRequestCount();
    app->Wait(60);
    EXPECT_LE(Server().HttpRequestCount() - before, 62);
    if (condition == Condition::Healthy) {
      EXPECT_GE(Server().HttpRequestCount() - before, 55);
    }
  }
}

TEST_F(Boot, AFailedProbeLeavesTheAnswerToTheDevice) {
  LaunchToLobby();
  const auto flags = [] {
    return std::pair(InternetChecker::instance()->IsInternetAvailable,
                     InternetCheckerV2::instance()->IsInternetAvailable);
  };
  app->device().networkAvailable = false;
  app->Wait(5);
  EXPECT_EQ(flags(), std::pair(true, true));
  Server().SetCondition(Condition::Unreachable);
  app->Wait(5);
  EXPECT_EQ(flags(), std::pair(false, false));
  app->device().networkAvailable = true;
  app->Wait(5);
  EXPECT_EQ(flags(), std::pair(true, true));
}

TEST_F(Boot, TheLobbyGuardActsOnlyWithoutALobby) {
  LaunchToLobby();
  const auto guard = [](Node& root) { root.Add<LobbyLoader>(); };
  Use<Scenes>().Open("guard", guard);
  app->Wait(0.2);
  EXPECT_FALSE(app->Shows("loading screen"));
  Use<Scenes>().Unload("lobby_scene");
  app->Step();
  Use<Scenes>().Open("guard", guard);
  ArriveIn("lobby_scene", 1);
}

}  // namespace
}  // namespace kelvor::test
