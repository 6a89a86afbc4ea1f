#include "shell/ads/test_ad_in_lobby.h"

#include "shell/ads/kit_ad_manager.h"

namespace kelvor {
namespace {

using DurvKit::AdsSystem::AdManager;

constexpr float kInterstitialDelay = 5;

}  // namespace

void TestAdInLobby::OnStart() {
  AdManager::instance()->LoadAndShowBannerAd(false, ScreenOrientation::Portrait);
  Delay(kInterstitialDelay, [this] { ShowInterstitial(); });
}

void TestAdInLobby::ShowInterstitial() {
  AdManager& ads = *AdManager::instance();
  // Listening first, since the load may end on the network's thread before the request returns.
  listener_.EndCallbacks();
  ads.OnInterstitialAdLoaded.Add(listener_, [this](const AdEvent& event) { ShowInterstitialAd(event); });
  if (!ads.LoadInterstitialAd()) return;
  listener_.EndCallbacks();
  ads.ShowInterstitialAdForced();
}

void TestAdInLobby::ShowInterstitialAd(const AdEvent&) {
  shows_.Post([] { AdManager::instance()->ShowInterstitialAdForced(); });
}

}  // namespace kelvor
