/*
 * Drives the lobby through its reward paths: the wheel, the free chips, the login reward and the
 * advertisements. Each journey launches the app, acts through taps and waits, and compares the
 * chips with what the screen announced. Time passes either in frames, through the app's waits, or
 * in one jump of the clock, so a day's wait costs a single step. The journeys about interrupted
 * rewards launch again over the same saved files, which makes the order of quitting, clearing and
 * launching matter.
 */
#include <filesystem>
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
    // Without a frame after the jump, the screen would still show what held at the old time.
    app->Step();
  }

  // As the player sees it, without asking the wheel.
  int PrizeUnderPointer() {
    // Measures each child of the disc against the pointer on the canvas, so the disc's turn is
    // taken into account. The disc needs at least one child, and the nearest one needs a text that
    // begins with a number, or stoi throws.
    const Node& disc = *app->Find("disc");
    const auto away = [&](int i) {
      return Distance(disc.ChildAt(i).CanvasPosition(), app->Find("pointer")->CanvasPosition());
    };
    int nearest = 0;
    // The strict comparison keeps the lower index on a tie.
    for (int i = 1; i < disc.ChildCount(); ++i) nearest = away(i) < away(nearest) ? i : nearest;
    return std::stoi(disc.ChildAt(nearest).Require<Text>().GetText());
  }
};

TEST_F(Rewards, EverySectorPaysWhatIsDrawnUnderThePointer) {
  LaunchLoggedIn();
  app->TapWhenReady("wheel");
  std::set<int> seen;
  // Stops once eight different amounts have been paid, and gives up after 80 spins so that a
  // sector that never comes up fails the check below instead of looping for ever. Counting by
  // amount works only while no two sectors pay the same.
  for (int spins = 0; seen.size() < 8 && spins < 80; ++spins) {
    const int before = Chips();
    SpinAndCollect();
    ASSERT_EQ(Chips() - before, PrizeUnderPointer());
    seen.insert(Chips() - before);
    // An hour more than the day's wait, so that each round starts with a free spin.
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
  // The wait is a day, and the moments already gone bring the display down to 23 hours 59 minutes.
  EXPECT_EQ(app->TextOf("countdown"), "FREE SPIN AVAILABLE IN 23 HRS 59 MNS");

  // This advertisement ends in the try-again message and must not bring the spin button back.
  WatchAd("watch ad", 1);
  EXPECT_TRUE(app->Shows("Please Try Again!"));
  EXPECT_FALSE(app->Shows("spin"));

  // 23:59 less 23:14 leaves the 45 minutes expected below. The spin won by an advertisement in
  // between must not start the wait afresh.
  PassTime(23h + 14min);
  WatchAd("watch ad");
  SpinAndCollect();
  EXPECT_FALSE(app->Shows("spin"));
  EXPECT_EQ(app->TextOf("countdown"), "FREE SPIN AVAILABLE IN 45 MNS");

  // One minute more than the countdown showed. Both free spins must be back, and the third is
  // again up to an advertisement.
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
  // The second tap falls while the first is being paid. If it paid too, the chips would end above
  // 4000.
  app->Tap("collect");
  app->Wait(5);
  EXPECT_EQ(Chips(), 4000);
  EXPECT_FALSE(app->Shows("coin") || app->Shows("reward"));
}

TEST_F(Rewards, PlayingTakesTheEntryFeeInHandOrElseTheWheelOpens) {
  // One chip short of the 200 that suffice in the second half, so the two halves pin the limit
  // from both sides.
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
    // Stops here when no game was entered, as the next line reads through the pointer.
    ASSERT_TRUE(GameManager::instance()->CurrentGame());
    EXPECT_EQ(GameManager::instance()->CurrentGame()->m_Id, game);
  }
}

TEST_F(Rewards, OnlyTheEndOfAMatchBringsAnInterstitial) {
  using KelvorExtras::KM3Analytics;
  FakeAnalytics* analytics = nullptr;
  // The fake goes in during the launch's preparation, and the pointer taken there lets the journey
  // read the events later.
  LaunchToLobby([&] { analytics = &Provide<AnalyticsService, FakeAnalytics>(); });
  app->Wait(121);
  // Drops what the launch and the wait recorded, so that the comparison at the end can be exact.
  analytics->events.clear();
  // The counterexample: an event that is recorded like the win but must bring no advertisement.
  KM3Analytics::SpinButtonClick();
  app->Wait(1);
  EXPECT_FALSE(app->Shows("close ad"));
  KM3Analytics::MatchWin();
  app->Until("close ad", 10);
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"kelvor_spin_button_click", "kelvor_match_win"}));
}

// However the game ends between the frame that earns a reward and the one that pays it, the next start offers
// the reward again, once the player is in, and pays it once.
TEST_F(Rewards, ARewardThatAQuitInterruptsIsOfferedAgainAndPaidOnce) {
  // Each earns a reward, and gives the amount that the player is shown.
  const auto logIn = [this] {
    app->TapWhenReady("login");
    app->Until("continue");
    app->Type("Maya");
    app->TapWhenReady("continue");
    app->Until("collect");
    return app->TextOf("reward amount");
  };
  const auto rest = [this] {
    LogIn("Maya");
    app->TapWhenReady("wheel");
    app->TapWhenReady("spin");
    app->Wait(2.5);
    // The window shows its amount with a plus sign, so the one read off the disc gets one too. The
    // stoi further down accepts the sign: "+200" gives 200.
    return "+" + std::to_string(PrizeUnderPointer());
  };
  const auto showPrize = [&] {
    const std::string prize = rest();
    app->Until("collect");
    return prize;
  };
  const auto watchAd = [this] {
    EnterAsGuest();
    WatchAd("free chips");
    app->Until("collect");
    return app->TextOf("reward amount");
  };
  // The quit comes while the coins fly.
  const auto collecting = [this](const std::function<std::string()>& earn) {
    // Copies earn, because the returned function is called after the parameter it came from is
    // gone.
    return [this, earn] {
      const std::string amount = earn();
      app->TapWhenReady("collect");
      app->Wait(0.6);
      return amount;
    };
  };
  struct Case {
    const char* moment;
    std::function<std::string()> earn;
    const char* caption;
  };
  for (const Case& quit : std::initializer_list<Case>{
           {"while the login's reward shows", logIn, "LOGIN REWARDS"},
           {"while its coins fly", collecting(logIn), "LOGIN REWARDS"},
           {"while the wheel rests", rest, "SPIN REWARD"},
           {"while the prize shows", showPrize, "SPIN REWARD"},
           {"while an advertisement's coins fly", collecting(watchAd), "REWARD"},
       }) {
    SCOPED_TRACE(quit.moment);
    // Quitting comes before the clearing, since a quit writes whatever still waits to be saved and
    // could put old progress back into the emptied folder.
    Quit();
    for (const auto& file : std::filesystem::directory_iterator(data.Path()))
      std::filesystem::remove_all(file);
    LaunchToLobby();
    const std::string amount = quit.earn();
    // Read after the reward was earned but before it is paid, so the sum below must hold exactly
    // one payment.
    const int before = Chips();
    const int spins = Use<Preferences>().GetInt("m_SpinCounter");

    LaunchToLobby();
    // The reward is kept back until the player has entered.
    EXPECT_FALSE(app->Shows("collect"));
    EnterAsGuest();
    app->Until("collect");
    EXPECT_TRUE(app->Shows(quit.caption));
    EXPECT_EQ(app->TextOf("reward amount"), amount);
    CollectReward();
    EXPECT_EQ(Chips(), before + std::stoi(amount));
    // Paying a kept prize must not count as another spin.
    EXPECT_EQ(Use<Preferences>().GetInt("m_SpinCounter"), spins);

    // A third start shows that the payment also cleared the kept reward.
    LaunchToLobby();
    EnterAsGuest();
    app->Wait(3);
    EXPECT_FALSE(app->Shows("collect"));
    EXPECT_EQ(Chips(), before + std::stoi(amount));
  }
}

TEST_F(Rewards, RewardsThatComeTogetherEachWaitForATapOfTheirOwn) {
  LaunchToLobby();
  EnterAsGuest();
  std::vector<int> paid;
  for (const int amount : {10, 20, 30}) {
    // All three are asked for before any frame runs, so the later two have to queue behind the
    // first.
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
    // Compares the whole list after each tap: after the second it must be 10, 20, which rules out
    // a wrong order, a double payment and one tap paying for two.
    EXPECT_EQ(paid, collected);
  }
  EXPECT_FALSE(app->Shows("collect"));
}

}  // namespace
}  // namespace kelvor::test
