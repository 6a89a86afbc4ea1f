// The features hub's advertising manager, the one that the lobby and the games use. Reached as
// SAFManager::instance()->AdManager.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "shell/ads/ad_manager_base.h"

namespace kelvor::StandaloneFeatrues {

// How a rewarded request ended, as its requesters see it.
enum class RewardAdStatus { FORCE_CLOSED = 0, FULLY_WATCHED = 1, NOT_AVAILABLE = 2 };

struct Constants {
  static constexpr const char* DEBUG_BANNER_AD_ID = AdNetwork::kTestBannerUnit;
  static constexpr const char* DEBUG_INTERSTITIAL_AD_ID = AdNetwork::kTestInterstitialUnit;
  static constexpr const char* DEBUG_REWARD_AD_ID = AdNetwork::kTestRewardedUnit;
  // The defaults of the configuration's live units.
  static constexpr const char* BANNER_AD_ID = "hub/banner";
  static constexpr const char* INTERSTITIAL_AD_ID = "hub/interstitial";
  static constexpr const char* REWARD_AD_ID = "hub/rewarded";
};

class AdManager final : public AdManagerBase, public SingleInstance<AdManager> {
 public:
  AdManager()
      : AdManagerBase({Constants::BANNER_AD_ID, Constants::INTERSTITIAL_AD_ID, Constants::REWARD_AD_ID}) {}

  static Ref<AdManager> Instance() { return instance(); }

  // Also moves a banner that is already shown.
  void LoadAndShowBannerAd(bool isOnTop) { RequestBanner(isOnTop); }
  void ReCreateBannerAdView(AdPosition position) { CreateBannerView(position); }

  // These two report to the callbacks of the last ShowRewardedAd.
  void ShowRewardedAdTest() { PresentRewarded(); }
  void LoadAndShowRewardedAd() {
    LoadRewardedAd();
    ShowRewardedAdTest();
  }

 private:
  void OnWake() override { BecomeInstance(); }
  // This manager keeps no position, so its banner always comes back at the bottom.
  void RequestBannerAgain() override { LoadAndShowBannerAd(false); }
};

}  // namespace kelvor::StandaloneFeatrues
