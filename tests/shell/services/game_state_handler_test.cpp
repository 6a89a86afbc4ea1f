/*
 * Drives the analytics handler, the kit's analytics and its ads through game state changes and
 * completions. The changes go in through the game manager, the completions through the handler's
 * static methods, and the results are read from the fake ad network and the fake analytics
 * service. The one game's settings may still be changed in a test, as long as that happens before
 * the state change or opening that uses them.
 */
#include <gmock/gmock.h>

#include "shell/ads/kit_ad_manager.h"
#include "shell/analytics/game_analytics.h"
#include "shell/analytics/system_analytics_handler.h"
#include "shell/services/with_game_manager.h"
#include "support/services/fake_ad_network.h"
#include "support/services/fake_services.h"

namespace kelvor {
namespace {

using Handler = DurvKit::Analytics::SystemAnalyticsHandler;
using enum DurvKit::GameManagementSystem::StateChangeCommand;
using testing::ElementsAre;

class GameStateHandler : public test::WithGameManager {
 protected:
  // Both fakes come before `manager`, because members are initialized in this order and Start
  // builds components that use these services.
  test::FakeAdNetwork& network = Provide<AdNetwork, test::FakeAdNetwork>();
  test::FakeAnalytics& service = Provide<AnalyticsService, test::FakeAnalytics>();
  GameManager& manager = Start([](Node& root) {
    root.Add<Handler>();
    root.Add<DurvKit::Analytics::GameAnalytics>();
    root.Add<DurvKit::AdsSystem::AdManager>();
  });
};

TEST_F(GameStateHandler, AGameHasItsBannerAndItsTimeIsReportedInTheLobby) {
  game.m_BannerAdPosition = Game::BannerAdPosition::TOP;
  manager.ChangeGameState({&game, nullptr, GAME_SCENE_LOADED});
  app.Wait(2);
  auto& banner = network.Last(AdKind::Banner);
  EXPECT_EQ(banner.position, AdPosition::Top);
  EXPECT_EQ(banner.shows, 1);

  manager.ChangeGameState({&game, nullptr, GAME_SCENE_RELOADED});
  // 2 s before the reload and 1.5 s after it make 3.5 s, reported as 3: a reload does not start
  // the count again.
  app.Wait(1.5);
  manager.ChangeGameState({&game, nullptr, IN_LOBBY});
  // The second change to the lobby adds no second report.
  manager.ChangeGameState({nullptr, &lobby, IN_LOBBY});
  EXPECT_THAT(service.events, ElementsAre("hearts_session_time time=3"));
  EXPECT_TRUE(banner.destroyed);
  EXPECT_EQ(Use<Screen>().targetFrameRate, 300);
}

TEST_F(GameStateHandler, AModeSelectionReportsTheGameTimeWhereALoadingScreenOnlyHidesTheBanner) {
  game.m_BannerAdPosition = Game::BannerAdPosition::BOTTOM;
  // Both screens destroy the banner, but only the mode selection reports at once. After the
  // loading screen the 2.5 s wait for the lobby and then go out as 2.
  for (const auto& [screen, reports] :
       {std::pair{GAME_LOADING_SCREEN_LOADED, false}, {GAME_MODE_SELECTION_SCREEN_LOADED, true}}) {
    service.events.clear();
    manager.ChangeGameState({&game, nullptr, GAME_SCENE_LOADED});
    app.Wait(2.5);
    auto& banner = network.Last(AdKind::Banner);
    EXPECT_EQ(banner.position, AdPosition::Bottom);
    manager.ChangeGameState({&game, nullptr, screen});
    EXPECT_TRUE(banner.destroyed);
    EXPECT_EQ(service.events.size(), reports ? 1u : 0u) << NameOf(screen);
    // What is still pending goes out in the lobby, and only once.
    manager.ChangeGameState({nullptr, &lobby, IN_LOBBY});
    EXPECT_THAT(service.events, ElementsAre("hearts_session_time time=2")) << NameOf(screen);
  }
}

TEST_F(GameStateHandler, CopesWithoutAGame) {
  // Three calls without a game leave a single log line and no event.
  manager.ChangeGameState({nullptr, nullptr, GAME_SCENE_LOADED});
  manager.ChangeGameState({nullptr, nullptr, GAME_SCENE_RELOADED});
  Handler::OnGameComplete(1, Handler::GetModes(1), 2);
  EXPECT_EQ(log.Count("Current Game is null !!! >>>>"), 1);
  EXPECT_THAT(service.events, ElementsAre());
}

TEST_F(GameStateHandler, EveryThirdCompletionForcesAnInterstitialOnceOneIsLoaded) {
  game.m_InteristitialState = Game::InteristitialFireState::GAME_END;
  // The count goes on across both kinds of completion below, so the two OnGameComplete calls are
  // the first and second of three.
  game.m_InteristitialCounter = 3;
  std::vector<std::string> places;
  Handler::UpdateLeaderboard().Add(&lifetime, [&](const std::string& id, int place) {
    places.push_back(id + ":" + std::to_string(place));
  });
  manager.OpenGame(&game);
  app.Wait(1);
  // Each completion sends its event, even with level -1, but the leaderboard hears of one place,
  // under the game's id "7".
  Handler::OnGameComplete(1, Handler::GetModes(1), -1);
  Handler::OnGameComplete(2, Handler::GetModes(1), 4);
  EXPECT_THAT(service.events, ElementsAre("hearts_game_end level=-1", "hearts_game_end level=4"));
  EXPECT_THAT(places, ElementsAre("7:1"));
  EXPECT_EQ(Handler::NumberOfUniqueGamesCompleted(), 1);
  EXPECT_EQ(network.ShowCount(AdKind::Interstitial), 0);

  // The third shows one. The sixth finds none loaded, so the seventh tries again.
  std::string shown;
  for (int completion = 3; completion <= 7; ++completion) {
    Handler::OnLeadComplete();
    // One frame passes between completions.
    app.Step();
    // Each digit is the total shown so far: 1 after completions 3 to 6, then 2 after the seventh.
    shown += std::to_string(network.ShowCount(AdKind::Interstitial));
  }
  EXPECT_EQ(shown, "11112");
}

}  // namespace
}  // namespace kelvor
