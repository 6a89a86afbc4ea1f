/*
 * Runs the ad managers against a fake network whose events the tests send by hand, so that the
 * order and the frame of each callback are under control. Start opens a scene with one manager,
 * and Request asks it for a rewarded advertisement. Each answer adds a letter to outcomes, so a
 * missing or doubled callback shows in the string. Some answers come a little after the event that
 * causes them, which is why the tests settle before they compare.
 */
#include <gmock/gmock.h>

#include "platform/engine/host/application.h"
#include "shell/ads/hub_ad_manager.h"
#include "shell/ads/kit_ad_manager.h"
#include "shell/ads/test_ad_in_lobby.h"
#include "support/bench/bench.h"
#include "support/services/fake_ad_network.h"

namespace kelvor {
namespace {

using enum AdEvent::Type;
using enum AdKind;
using KitAds = DurvKit::AdsSystem::AdManager;
using HubAds = StandaloneFeatrues::AdManager;
using Loads = test::FakeAdNetwork::Loads;

class Ads : public test::Bench {
 protected:
  template <class Manager>
  Manager& Start() {
    // The type's name serves as the scene's name, so a test can start both managers one after the
    // other under different names.
    Open([](Node& root) { root.Add<Manager>(); }, typeid(Manager).name());
    Settle();
    return *Manager::instance();
  }
  void Settle() { app.Wait(0.5); }
  void Request(AdManagerBase& ads) {
    ads.ShowRewardedAd({&lifetime, [this] { outcomes += 'R'; }}, {&lifetime, [this] { outcomes += 'C'; }});
  }

  // A member, so the fake is in place before a test opens a scene whose manager looks for a
  // network.
  test::FakeAdNetwork& network = Provide<AdNetwork, test::FakeAdNetwork>();
  // R for rewarded, C for cancelled.
  std::string outcomes;
};

TEST_F(Ads, ARewardedRequestEndsOnceWhateverTheOrder) {
  // A close alone does not cancel at once, since the reward may come just after it. A failure to
  // show does settle the request, so a reward after it no longer counts.
  const std::pair<std::vector<AdEvent::Type>, std::string> cases[] = {
      {{EarnedReward, Closed}, "R"},
      {{Closed, EarnedReward}, "R"},
      {{Closed}, "C"},
      {{FailedToShow}, "C"},
      {{EarnedReward, EarnedReward, Closed, Closed}, "R"},
      {{EarnedReward, Closed, FailedToShow}, "R"},
      {{EarnedReward, FailedToShow, Closed}, "R"},
      {{Closed, EarnedReward, FailedToShow}, "R"},
      {{Closed, FailedToShow, EarnedReward}, "C"},
      {{FailedToShow, EarnedReward, Closed}, "C"},
      {{FailedToShow, Closed, EarnedReward}, "C"},
  };
  HubAds& ads = Start<HubAds>();
  // Zero frames puts all events into one frame; three lets the manager update between them.
  for (const int framesApart : {0, 3}) {
    for (const auto& [events, expected] : cases) {
      outcomes.clear();
      Request(ads);
      for (const AdEvent::Type event : events) {
        network.LastShown().Send(event);
        for (int i = 0; i < framesApart; ++i) app.Step();
      }
      Settle();
      EXPECT_EQ(outcomes, expected) << testing::PrintToString(events) << framesApart;
      // Only a close brings the next advertisement by itself.
      EXPECT_EQ(ads.LoadRewardedAd(), std::ranges::count(events, Closed) > 0);
      Settle();
    }
  }
}

TEST_F(Ads, OtherRequestsLeaveTheRewardOnScreenAlone) {
  HubAds& ads = Start<HubAds>();
  Request(ads);
  // Refused at once, because the first request is still on screen; its own callbacks get the "C".
  Request(ads);
  EXPECT_EQ(outcomes, "C");
  // Passes no callbacks and must not replace those of the request on screen, which still gets its
  // reward below.
  ads.LoadAndShowRewardedAd();
  network.LastShown().Watch();
  Settle();
  EXPECT_EQ(outcomes, "CR");

  ads.ShowRewardedAdTest();
  network.LastShown().Watch();
  Settle();
  EXPECT_EQ(outcomes, "CRR");
}

TEST_F(Ads, LoadsAreRetriedThreeTimesAndOnlyABannerForgetsEarlierFailures) {
  network.loads = Loads::Fail;
  KitAds& ads = Start<KitAds>();
  // One first attempt and three retries.
  EXPECT_EQ(network.LoadCount(Rewarded), 4);
  EXPECT_EQ(log.Count("Failed to load rewarded ad after 3 trials"), 1);
  Request(ads);
  EXPECT_EQ(outcomes, "C");

  SharedOwner listener;
  std::string gaveUp;
  ads.OnInterstitialAdFailedToLoad.Add(listener, [&](const AdEvent&) { gaveUp += 'I'; });
  ads.OnBannerAdFailedToLoad.Add(listener, [&](const AdEvent&) { gaveUp += 'B'; });
  // Loads no longer answer by themselves, so the only results are those sent below.
  network.loads = Loads::Hang;
  ads.LoadInterstitialAd();
  ads.LoadAndShowBannerAd(true, ScreenOrientation::Portrait);
  const auto sendToBoth = [&](std::initializer_list<AdEvent::Type> events) {
    for (const AdEvent::Type event : events) {
      network.Last(Interstitial).Send(event);
      network.Last(Banner).Send(event);
      app.Step();
    }
  };
  // The interstitial now counts three failures in spite of the load between them. The banner
  // started again at that load and counts one.
  sendToBoth({FailedToLoad, FailedToLoad, Loaded, FailedToLoad});
  EXPECT_EQ(gaveUp, "");
  // The fourth failure for the interstitial, which gives up, but only the second for the banner.
  sendToBoth({FailedToLoad});
  EXPECT_EQ(gaveUp, "I");
  // The banner reaches its fourth failure and gives up. The interstitial began a new count after
  // giving up and is only at two.
  sendToBoth({FailedToLoad, FailedToLoad});
  EXPECT_EQ(gaveUp, "IB");
}

TEST_F(Ads, InterstitialsKeepTheirDistanceUnlessForced) {
  HubAds& ads = Start<HubAds>();
  ads.m_MinimumTimeBetweenIAds = 5;
  const auto showsAfter = [&](double seconds) {
    app.Wait(seconds);
    const int before = network.ShowCount(Interstitial);
    ads.ShowInterstitialAdIfAllowed();
    return network.ShowCount(Interstitial) > before;
  };
  // With the half second from Start this is 4.5 s, below the minimum of 5. One second more makes
  // 5.5, so the distance also counts from the start.
  EXPECT_FALSE(showsAfter(4));
  EXPECT_TRUE(showsAfter(1));
  network.LastShown().Send(Closed);
  EXPECT_FALSE(showsAfter(4.5));

  Request(ads);
  network.LastShown().Watch();
  // It is 9 s since the interstitial closed, yet only 4.5 s since the rewarded one, which
  // therefore counts as well.
  EXPECT_FALSE(showsAfter(4.5));
  ads.ShowInterstitialAdForced();
  EXPECT_EQ(network.ShowCount(Interstitial), 2);
}

TEST_F(Ads, TheKitsBannerKeepsItsPlaceAndTheHubsReturnsToTheBottom) {
  KitAds& kit = Start<KitAds>();
  kit.LoadAndShowBannerAd(true, ScreenOrientation::Portrait);
  Settle();
  kit.LoadAndShowBannerAd(false, ScreenOrientation::Portrait);
  // The kit shows its banner again at the top, although the last call asked for the other place.
  network.Last(Banner).Send(Closed);
  Settle();
  EXPECT_EQ(network.Last(Banner).position, AdPosition::Top);
  EXPECT_EQ(network.Last(Banner).shows, 2);

  HubAds& hub = Start<HubAds>();
  hub.LoadAndShowBannerAd(true);
  Settle();
  auto& banner = network.Last(Banner);
  EXPECT_EQ(banner.position, AdPosition::Top);
  banner.Send(Closed);
  Settle();
  EXPECT_EQ(banner.position, AdPosition::Bottom);

  // The hide comes in the same frame as the load, before the banner is shown for it, so the count
  // stays at two.
  banner.Send(Loaded);
  hub.HideBannerAd();
  Settle();
  EXPECT_TRUE(banner.destroyed);
  EXPECT_EQ(banner.shows, 2);
}

TEST_F(Ads, LiveUnitsServeOnlyReleaseBuilds) {
  Start<KitAds>();
  EXPECT_EQ(network.Last(Banner).unitId, AdNetwork::kTestBannerUnit);
  // Changed before the second manager is opened, which picks its units when it starts.
  Use<Application>().isDevelopmentBuild = false;
  Open([](Node& root) { root.Add<HubAds>().liveUnitIds = {"ours", "", "ours too"}; });
  EXPECT_EQ(network.Last(Banner).unitId, "ours");
  EXPECT_EQ(network.Last(Interstitial).unitId, AdNetwork::kTestInterstitialUnit);
}

TEST_F(Ads, TheLobbyTestShowsEveryInterstitialThatLoadsLate) {
  network.loads = Loads::Hang;
  Start<KitAds>();
  Node& scene = Open([](Node& root) { root.AddChild("test").Add<TestAdInLobby>(); });
  // Lets the component's own delay pass, so that it is waiting for an interstitial when the events
  // begin.
  app.Wait(5.1);
  const auto loadAndClose = [&] {
    network.Last(Interstitial).Send(Loaded);
    app.Step();
    network.LastShown().Send(Closed);
    app.Step();
  };
  loadAndClose();
  loadAndClose();
  // The component is gone, so the third load must find no listener and the count stays at two.
  scene.DestroyChildrenImmediate();
  loadAndClose();
  EXPECT_EQ(network.ShowCount(Interstitial), 2);
}

}  // namespace
}  // namespace kelvor
