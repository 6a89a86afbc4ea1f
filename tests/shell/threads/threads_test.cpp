// The shell with its services calling back on other threads. CI also runs this under ThreadSanitizer.
#include <gtest/gtest.h>

#include <thread>

#include "drivers/local/ads/house_ad_network.h"
#include "drivers/local/courier.h"
#include "drivers/local/journals/file_analytics.h"
#include "platform/engine/host/engine.h"
#include "platform/service_screens/house_ad_screen.h"
#include "platform/services/device.h"
#include "platform/services/http_client.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/ads/kit_ad_manager.h"
#include "shell/ads/test_ad_in_lobby.h"
#include "shell/analytics/game_analytics.h"
#include "shell/analytics/system_analytics_handler.h"
#include "shell/features/app_update_manager.h"
#include "shell/services/with_game_manager.h"
#include "support/bench/temp_folder.h"
#include "support/services/fake_ad_network.h"
#include "support/services/fake_services.h"

namespace kelvor {
namespace {

using namespace DurvKit::GameManagementSystem;
using namespace StandaloneFeatrues;
using enum AdEvent::Type;
using KitAds = DurvKit::AdsSystem::AdManager;

// Never calls back, so a request stays unanswered.
struct SilentHttp : HttpClient {
  void Get(HttpRequest, Callback<HttpResponse>) override {}
};

struct CountingDevice : Device {
  int opened = 0;
  bool IsNetworkAvailable() override { return true; }
  void Vibrate(int) override {}
  // The count is at least 1 after the increment, so opening always succeeds.
  bool Open(const std::string&) override { return ++opened; }
};

// The advertisement screen without its look.
void AddBareAdScreen(Node& root) {
  auto& screen = root.Add<HouseAdScreen>();
  // One default campaign gives the screen something to present.
  screen.campaigns.resize(1);
  for (HouseAdScreen::Placement* placement : {&screen.banner, &screen.fullScreen}) {
    // A placement starts inactive, so an active root later shows that the screen turned it on.
    Node& node = root.AddChild("placement").SetActive(false);
    *placement = {node, node.Add<Image>(), node.Add<Text>(), node.AddChild("line").Add<Text>()};
  }
  screen.closeButton = root.AddChild("close").Add<Button>();
  screen.countdown = root.AddChild("countdown");
  screen.countdownText = screen.countdown->Add<Text>();
  screen.countdownBar = screen.countdown->Add<Image>();
}

class ServiceThreads : public testing::Test {
 protected:
  // Once the test has provided its advertising network.
  void Start() {
    // The services come before the scene whose components use them.
    Provide<HttpClient, SilentHttp>();
    Provide<AnalyticsService, FileAnalytics>();
    Provide<SocialNetwork, test::FakeSocialNetwork>();
    Use<Scenes>().Open("shell", [this](Node& root) { Build(root); });
    engine.RunFrame(0.1);
  }

  void Build(Node& root) {
    // Kept so that a test can find a component of this scene again.
    shell = root;
    root.Add<DurvKit::Analytics::SystemAnalyticsHandler>();
    root.Add<DurvKit::Analytics::GameAnalytics>();
    root.Add<KitAds>();
    root.Add<TestAdInLobby>();
    test::AddGameManager(root, records);
    Node& node = root.AddChild("hub");
    auto& hub = node.Add<SAFManager>();
    hub.AdManager = node.Add<AdManager>();
    hub.AnalyticsManager = node.Add<AnalyticsManager>();
    hub.UpdateManager = node.Add<AppUpdateManager>();
  }

  // Posts each event by itself, so that main thread work can fall between two of them. The slot is
  // captured by reference and must outlive the deliveries.
  void SendFromNetworkThread(std::vector<AdEvent::Type> events, test::FakeAdNetwork::Slot& slot) {
    for (const AdEvent::Type event : events) courier.Post([&slot, event] { slot.Send(event); });
  }

  // The flag is relaxed, so that waiting for it hides no race from the sanitizer.
  void RunFramesUntilDelivered() {
    // The flag is posted behind everything sent so far, so once it is set the earlier posts have
    // run as well. It is shared because the courier's copy may outlast this call.
    const auto delivered = std::make_shared<std::atomic<bool>>(false);
    courier.Post([delivered] { delivered->store(true, std::memory_order_relaxed); });
    while (!delivered->load(std::memory_order_relaxed)) {
      // A frame of no length lets callbacks through without moving the game's time while the wait
      // lasts.
      engine.RunFrame(0);
      std::this_thread::yield();
    }
    // What was delivered may still need frames on the main thread, and these do move time, by 0.4
    // s.
    for (int frame = 0; frame < 4; ++frame) engine.RunFrame(0.1);
  }

  // Declared before the engine that writes into it, so it is removed after the engine is gone.
  test::TempFolder data;
  LogCapture log;
  Lobby lobby{.m_LobbyScene = "lobby"};
  Game game{.m_GameScenes = {"level"},
            .m_AnalyticsPrefix = "hearts",
            .m_BannerAdPosition = Game::BannerAdPosition::TOP};
  AppTemplate records{"shell", &lobby, {&game}};
  Engine engine{1, {.dataFolder = data.Path()}};
  PushMessaging& push = Provide<PushMessaging>();
  CountingDevice& device = Provide<Device, CountingDevice>();
  Courier& courier = Provide<Courier>(Delivery::OwnThread);
  Ref<Node> shell;
  // Declared last and so destroyed first, which ends the listeners tied to it before the engine
  // goes.
  Lifetime lifetime;
};

TEST_F(ServiceThreads, CallbacksArriveWhileGamesOpenAndCloseAndTheAppQuits) {
  test::FakeAdNetwork& network = Provide<AdNetwork, test::FakeAdNetwork>();
  Start();
  constexpr int kRounds = 40;
  const auto mainThread = std::this_thread::get_id();
  int outcomes = 0;
  // Serves as both the paid and the canceled callback. A call on another thread adds 0, so the
  // total comes up short if an outcome is missing or arrives on the wrong thread.
  const Callback<> count{&lifetime, [&] { outcomes += std::this_thread::get_id() == mainThread; }};
  const auto stirEverything = [&] {
    for (const auto& slot : network.slots) {
      // Rewarded slots are left out because the rounds below send them their own events, on which
      // the count of outcomes depends.
      if (!slot->destroyed && slot->kind != AdKind::Rewarded)
        SendFromNetworkThread({Loaded, Opening, LeavingApplication, FailedToLoad, Closed}, *slot);
    }
    // A message with this key opens the address on the device, once a round, which `opened`
    // counts.
    courier.Post([this] { push.OnMessageReceived.Raise({"news", {{"updateurl", "https://example.org"}}}); });
  };

  RunFramesUntilDelivered();
  for (int round = 0; round < kRounds; ++round) {
    // The kit's and the hub's managers share one network, so a round shows two rewarded
    // advertisements, 80 in all.
    for (AdManagerBase* ads :
         std::initializer_list<AdManagerBase*>{&*KitAds::instance(), &*AdManager::instance()}) {
      ads->ShowRewardedAd(count, count);
      SendFromNetworkThread({Opening, EarnedReward, Closed}, network.LastShown());
    }
    stirEverything();
    // The events just posted for the old banner are still on their way while it is hidden and a
    // new one is loaded.
    AdManager::instance()->HideBannerAd();
    AdManager::instance()->LoadAndShowBannerAd(true);
    SAFManager::instance()->AnalyticsManager->LogEvent("round");
    // The game opens in rounds 0, 8, 16 and so on and closes in rounds 4, 12, 20, so callbacks
    // meet both states and the changes between them.
    if (round % 8 == 0) GameManager::instance()->OpenGame(&game);
    if (round % 8 == 4) GameManager::instance()->CloseGame();
    RunFramesUntilDelivered();
  }
  EXPECT_EQ(outcomes, 2 * kRounds);
  EXPECT_EQ(network.ShowCount(AdKind::Rewarded), 2 * kRounds);
  EXPECT_EQ(device.opened, kRounds);

  // Quits without waiting for these deliveries, so that some can arrive during or after the
  // shutdown.
  stirEverything();
  engine.Quit();
  EXPECT_EQ(log.Count("Exception"), 0);
}

TEST_F(ServiceThreads, TheHouseNetworkPaysWatchedAdvertisementsWhileBannersComeAndGo) {
  Provide<AdNetwork, HouseAdNetwork>();
  // The house network presents on this screen, so its scene is opened before the shell starts.
  Use<Scenes>().Open("advertisements", AddBareAdScreen);
  Start();
  // It would put an interstitial on the screen whenever one loads.
  shell->Require<TestAdInLobby>().DestroyImmediate();
  HouseAdScreen& screen = *HouseAdScreen::instance();
  AdManager& ads = *AdManager::instance();
  std::string outcomes;
  const Callback<> paid{&lifetime, [&] { outcomes += '+'; }};
  const Callback<> canceled{&lifetime, [&] { outcomes += '-'; }};
  // Ends with a load, so a banner must be showing once the round has settled.
  const auto stirBanners = [&] {
    ads.LoadAndShowBannerAd(true);
    ads.HideBannerAd();
    ads.LoadAndShowBannerAd(false);
  };

  constexpr int kRounds = 12;
  for (int round = 0; round < kRounds; ++round) {
    RunFramesUntilDelivered();
    if (round % 4 == 0) GameManager::instance()->OpenGame(&game);
    if (round % 4 == 2) GameManager::instance()->CloseGame();
    ads.ShowRewardedAd(paid, canceled);
    KitAds::instance()->ShowInterstitialAdForced();
    stirBanners();
    // Even rounds run 6 s, long enough to be paid. Odd ones close after 0.1 s and are canceled,
    // which gives "+-" six times.
    const int frames = round % 2 == 0 ? 60 : 1;
    for (int frame = 0; frame < frames; ++frame) engine.RunFrame(0.1);
    // Without this check, the closing loop below would simply do nothing if no advertisement had
    // come up.
    ASSERT_TRUE(screen.IsPresenting());
    while (screen.IsPresenting()) screen.Close();
    RunFramesUntilDelivered();
    EXPECT_TRUE(screen.banner.root->IsActive());
  }
  EXPECT_EQ(outcomes, "+-+-+-+-+-+-");

  stirBanners();
  engine.Quit();
  EXPECT_EQ(log.Count("Exception"), 0);
}

// What the courier's thread and a service at the end tell each other. Any news wakes whoever waits.
struct EndWatch {
  // The counter goes up before `news`, so whoever is woken by the news already sees the change.
  void Tell(std::atomic<int>& what) {
    ++what;
    ++news;
    news.notify_all();
  }
  template <class Condition>
  void WaitUntil(Condition condition) {
    // Reads `news` before testing the condition. If a Tell comes between the test and the wait,
    // `news` no longer equals `seen` and the wait returns at once, so no wake-up is lost.
    for (int seen = news; !condition(); seen = news) news.wait(seen);
  }

  std::atomic<bool> receiverGone = false;
  std::atomic<int> deliveries = 0, lateDeliveries = 0, threadsEnded = 0, news = 0;
};

// At the end of a thread that has delivered.
struct ThreadEnd {
  ~ThreadEnd() { watch->Tell(watch->threadsEnded); }
  std::shared_ptr<EndWatch> watch;
};

// Delivers to the receiver and posts the next delivery, so that the courier's thread is never idle.
struct Relay {
  void operator()() const {
    // Made at the first delivery on a thread and destroyed when that thread ends, which is how the
    // end gets counted.
    thread_local const ThreadEnd end{watch};
    // A late delivery is counted and not posted again, so the chain stops here.
    if (watch->receiverGone) return watch->Tell(watch->lateDeliveries);
    watch->Tell(watch->deliveries);
    courier->Post(*this);
  }

  // Not owned. The watch is shared, since the thread's ThreadEnd can outlast the relay that made
  // it.
  Courier* courier;
  std::shared_ptr<EndWatch> watch;
};

// As it goes, it holds the end up until the courier's thread has either ended or delivered once more: without
// a sleep or a timer, a thread that lives on past it is always caught.
struct Receiver final : Service {
  explicit Receiver(std::shared_ptr<EndWatch> watch) : watch_(std::move(watch)) {}
  ~Receiver() override {
    // Set before the wait, because a relay that does not see it would keep posting and never count
    // as late.
    watch_->receiverGone = true;
    watch_->WaitUntil([this] { return watch_->threadsEnded > 0 || watch_->lateDeliveries > 0; });
  }

 private:
  std::shared_ptr<EndWatch> watch_;
};

TEST(TheEnd, NoDeliveryReachesAServiceThatIsGone) {
  for (const bool quits : {true, false}) {
    // Made outside the engine's block, so that the counts can be read after the engine is
    // destroyed.
    const auto watch = std::make_shared<EndWatch>();
    {
      Engine engine;
      Courier& courier = Provide<Courier>(Delivery::OwnThread);
      Provide<Receiver>(watch);
      courier.Post(Relay{&courier, watch});
      // Until the first delivery there is no ThreadEnd. A thread that ended before it would go
      // uncounted, and the receiver would wait forever.
      watch->WaitUntil([&] { return watch->deliveries > 0; });
      engine.RunFrame(0.1);
      // Without the quit, the engine's destructor alone has to end the thread in time.
      if (quits) engine.Quit();
    }
    EXPECT_EQ(watch->lateDeliveries, 0) << (quits ? "after the quit" : "without a quit");
    // The thread must have ended by the time the engine is destroyed, not merely have fallen
    // silent.
    EXPECT_EQ(watch->threadsEnded, 1);
  }
}

}  // namespace
}  // namespace kelvor
