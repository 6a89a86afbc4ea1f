/*
 * Runs advertisements, sign-in, reminders and analytics inside the launched app and checks what
 * the player sees and what lands in the data folder. Callbacks append one letter each to a shared
 * string, so a single comparison proves both which answers came and in what order. Answers arrive
 * as the app is stepped, so the tests let it run before they look.
 */
#include <gmock/gmock.h>

#include "drivers/local/journals/journal.h"
#include "platform/engine/time/clock.h"
#include "platform/services/social_network.h"
#include "shell/ads/kit_ad_manager.h"
#include "shell/features/saf_manager.h"
#include "support/journey/journey.h"

namespace kelvor {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

class LocalServices : public test::Journey {
 protected:
  LocalServices() { LaunchToLobby(); }

  StandaloneFeatrues::AdManager& HubAds() { return *StandaloneFeatrues::SAFManager::instance()->AdManager; }
  DurvKit::AdsSystem::AdManager& KitAds() { return *DurvKit::AdsSystem::AdManager::instance(); }
  // An R is noted when the reward is earned and a C when the advertisement is left early.
  void RequestReward() {
    HubAds().ShowRewardedAd({&lifetime, [this] { outcomes += 'R'; }},
                            {&lifetime, [this] { outcomes += 'C'; }});
  }

  // The first callback stops game time while the dialog covers the game and starts it again
  // afterwards. The login's own answer is noted as C for cancelled or L for logged in.
  void OpenSignIn() {
    SocialNetwork& social = Use<SocialNetwork>();
    social.Initialize({}, {&lifetime, [](bool shown) { Use<Clock>().SetTimeScale(shown ? 1 : 0); }});
    app->Step();
    social.LogIn({},
                 {&lifetime, [this](SocialLoginResult result) { outcomes += result.cancelled ? 'C' : 'L'; }});
    app->Step();
  }
  // The callback writes into a local, so the answer has to come within the wait. The text stays
  // empty when nobody is logged in.
  std::string Profile() {
    std::string json;
    Use<SocialNetwork>().Query("me?fields=id,name",
                               {&lifetime, [&](GraphResult result) { json = result.json; }});
    app->Wait(0.1);
    return json;
  }

  std::string outcomes;
};

TEST_F(LocalServices, ARewardedAdvertisementPaysOnlyAfterItsCountdown) {
  RequestReward();
  app->Wait(4.5);
  // Half a second of the five is left and is rounded up to 1.
  EXPECT_EQ(app->TextOf("ad countdown"), "Reward in 1 s");
  app->Back();
  // The advertisement takes the key for itself, so the game beneath must not see it as pressed.
  EXPECT_FALSE(Use<Input>().BackPressed());
  app->Wait(0.5);
  EXPECT_EQ(outcomes, "C");

  // It waits behind an interstitial, and counts only from its own turn.
  KitAds().ShowInterstitialAdForced();
  RequestReward();
  app->Wait(2);
  EXPECT_FALSE(app->Shows("ad countdown"));
  app->Tap("close ad");
  // Still the full 5 s, although the request has already waited 2 s behind the interstitial.
  EXPECT_EQ(app->TextOf("ad countdown"), "Reward in 5 s");
  app->Wait(5.1);
  app->Tap("close ad");
  app->Wait(0.1);
  EXPECT_EQ(outcomes, "CR");
  EXPECT_FALSE(app->Shows("advertisement"));
}

TEST_F(LocalServices, BothManagersShareOneBannerStrip) {
  const auto insets = [&] {
    app->Wait(0.1);
    return Use<Screen>().SafeInsets();
  };
  HubAds().LoadAndShowBannerAd(false);
  EXPECT_EQ(insets(), (Insets{.bottom = 130}));
  KitAds().LoadAndShowBannerAd(true, ScreenOrientation::Portrait);
  EXPECT_EQ(insets(), (Insets{.top = 130}));
  KitAds().HideBannerAd();
  // Hiding one manager's banner brings back the other's, which was covered and not dropped.
  EXPECT_EQ(insets(), (Insets{.bottom = 130}));
  // The strip is 130 high, so its centre lies 65 above the lower edge: -960 + 65 = -895.
  EXPECT_EQ(app->CentreOf("banner"), Vec2(0, -895));
  HubAds().HideBannerAd();
  EXPECT_EQ(insets(), Insets());
  EXPECT_FALSE(app->Shows("banner"));
}

TEST_F(LocalServices, SigningInKeepsTheAccountButNotTheLogin) {
  OpenSignIn();
  EXPECT_EQ(Use<Clock>().TimeScale(), 0);
  app->Tap("cancel");
  EXPECT_EQ(Profile(), "");
  EXPECT_EQ(Use<Clock>().TimeScale(), 1);

  OpenSignIn();
  app->Type(" Zoë \"Z\" ");
  app->Tap("continue");
  const std::string profile = Profile();
  // The outer spaces are trimmed, and the inner quotes are escaped in the JSON.
  EXPECT_THAT(profile, ContainsRegex(R"("name":"Zoë \\"Z\\"".*/faces/[0-9a-f]{16}\.png)"));

  LaunchToLobby();
  EXPECT_FALSE(Use<SocialNetwork>().IsLoggedIn());
  OpenSignIn();
  // Nothing is typed this time, so an equal profile can only come from the account kept by the
  // earlier sign-in.
  app->Tap("continue");
  EXPECT_EQ(Profile(), profile);
  EXPECT_EQ(outcomes, "CLL");
}

TEST_F(LocalServices, EventsAndRemindersGoToBoundedFiles) {
  app->Pause();
  // The last digit of the seconds is left open, as the app has run a little before the pause.
  EXPECT_THAT(
      ReadFile(data / "notifications.jsonl").value(),
      HasSubstr(R"("event":"schedule","id":0,"channel":"notify_engage","fireTime":"2025-01-02T00:00:0)"));
  app->Resume();
  EXPECT_THAT(ReadFile(data / "notifications.jsonl").value(),
              testing::EndsWith("\"event\":\"cancel\",\"id\":0}\n"));

  app->Wait(4);
  auto& analytics = *StandaloneFeatrues::SAFManager::instance()->AnalyticsManager;
  for (int i = 0; i < 100; ++i) analytics.LogEvent(std::string(10000, 'x'), "n", i);
  const std::string events = ReadFile(data / "analytics.jsonl").value();
  EXPECT_THAT(events, HasSubstr(R"("parameters":{"n":99})"));
  // The log is spread over the current file and one older one, each within kMostBytes; value()
  // also requires that the older one exists, and the newest event must be in the current one.
  EXPECT_LE(events.size() + ReadFile(data / "analytics.jsonl.1").value().size(), 2 * Journal::kMostBytes);
}

}  // namespace
}  // namespace kelvor
