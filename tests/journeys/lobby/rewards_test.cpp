#include <set>

#include "journeys/lobby/lobby_journey.h"
#include "lobby/analytics/km3_analytics.h"
#include "lobby/rewards/coin_collector.h"
#include "platform/engine/time/clock.h"
#include "platform/ui/text.h"
#include "shell/game/game_manager.h"
#include "support/services/fake_services.h"

namespace kelvor::test {
namespace {

using namespace std::chrono_literals;
using DurvKit::GameManagementSystem::GameManager;

class Rewards : public LobbyJourney {
 protected:
  void PassTime(Date::duration time) {
    Use<Clock>().SetDate(Use<Clock>().Now() + time);
    app->Step();
  }

  // As the player sees it, without asking the wheel.
  int PrizeUnderPointer() {
    const Node& disc = *app->Find("disc");
    const auto away = [&](int i) {
      return Distance(disc.ChildAt(i).CanvasPosition(), app->Find("pointer")->CanvasPosition());
    };
    int nearest = 0;
    for (int i = 1; i < disc.ChildCount(); ++i) nearest = away(i) < away(nearest) ? i : nearest;
    return std::stoi(disc.ChildAt(nearest).Require<Text>().GetText());
  }
};

TEST_F(Rewards, EverySectorPaysWhatIsDrawnUnderThePointer) {
  LaunchLoggedIn();
  app->TapWhenReady("wheel");
  std::set<int> seen;
  for (int spins = 0; seen.size() < 8 && spins < 80; ++spins) {
    const int before = Chips();
    SpinAndCollect();
    ASSERT_EQ(Chips() - before, PrizeUnderPointer());
    seen.insert(Chips() - before);
    PassTime(25h);
  }
  EXPECT_EQ(seen.size(), 8u);
}

TEST_F(Rewards, TwoSpinsAreFreeThenEachTakesAnAdvertisementUntilADayHasPassed) {
  LaunchLoggedIn();
  app->TapWhenReady("wheel");
  // Neither a second tap nor the close button disturbs a spin.
  app->TapWhenReady("spin");
  app->Tap("spin");
  app->Tap("close");
  app->Wait(1);
  EXPECT_TRUE(app->Shows("reward wheel"));
  CollectReward();
  SpinAndCollect();
  EXPECT_FALSE(app->Shows("spin"));
  EXPECT_EQ(app->TextOf("countdown"), "FREE SPIN AVAILABLE IN 23 HRS 59 MNS");

  WatchAd("watch ad", 1);
  EXPECT_TRUE(app->Shows("Please Try Again!"));
  EXPECT_FALSE(app->Shows("spin"));

  PassTime(23h + 14min);
  WatchAd("watch ad");
  SpinAndCollect();
  EXPECT_FALSE(app->Shows("spin"));
  EXPECT_EQ(app->TextOf("countdown"), "FREE SPIN AVAILABLE IN 45 MNS");

  PassTime(46min);
  SpinAndCollect();
  SpinAndCollect();
  EXPECT_TRUE(app->Shows("watch ad"));
}

TEST_F(Rewards, OnlyAWatchedAdvertisementPaysItsChipsAndOnlyOnce) {
  LaunchToLobby();
  EnterAsGuest();
  WatchAd("free chips", 1);
  EXPECT_TRUE(app->Shows("Please try again!"));
  EXPECT_FALSE(app->Shows("collect"));

  WatchAd("free chips");
  app->TapWhenReady("collect");
  app->Tap("collect");
  app->Wait(5);
  EXPECT_EQ(Chips(), 4000);
  EXPECT_FALSE(app->Shows("coin") || app->Shows("reward"));
}

TEST_F(Rewards, PlayingTakesTheEntryFeeInHandOrElseTheWheelOpens) {
  LaunchToLobby([] { Use<Preferences>().SetInt("KelvorGold_Chips", 199); });
  EnterAsGuest();
  app->TapWhenReady("play");
  app->Until("Insufficient coins!", 1);
  EXPECT_TRUE(app->Shows("reward wheel"));
  EXPECT_FALSE(GameManager::instance()->CurrentGame());

  // The first login's reward is out of the way after this.
  LaunchLoggedIn();
  for (const auto& [button, game] : {std::pair{"play", "1004"}, {"play online", "1005"}}) {
    LaunchLoggedIn([] { Use<Preferences>().SetInt("KelvorGold_Chips", 200); });
    app->TapWhenReady(button);
    ASSERT_TRUE(GameManager::instance()->CurrentGame());
    EXPECT_EQ(GameManager::instance()->CurrentGame()->m_Id, game);
  }
}

TEST_F(Rewards, OnlyTheEndOfAMatchBringsAnInterstitial) {
  using KelvorExtras::KM3Analytics;
  FakeAnalytics* analytics = nullptr;
  LaunchToLobby([&] { analytics = &Provide<AnalyticsService, FakeAnalytics>(); });
  app->Wait(121);
  analytics->events.clear();
  KM3Analytics::SpinButtonClick();
  app->Wait(1);
  EXPECT_FALSE(app->Shows("close ad"));
  KM3Analytics::MatchWin();
  app->Until("close ad", 10);
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"kelvor_spin_button_click", "kelvor_match_win"}));
}

TEST_F(Rewards, RewardsThatComeTogetherEachWaitForATapOfTheirOwn) {
  LaunchToLobby();
  EnterAsGuest();
  std::vector<int> paid;
  for (const int amount : {10, 20, 30}) {
    KelvorExtras::CoinCollector::instance()->CollectCoin(
        amount, {&lifetime, [&paid, amount](bool) { paid.push_back(amount); }}, "REWARD");
  }
  std::vector<int> collected;
  for (const int amount : {10, 20, 30}) {
    app->Wait(2);
    EXPECT_TRUE(app->Shows("+" + std::to_string(amount)));
    app->Tap("collect");
    app->Wait(2);
    collected.push_back(amount);
    EXPECT_EQ(paid, collected);
  }
  EXPECT_FALSE(app->Shows("collect"));
}

}  // namespace
}  // namespace kelvor::test
