// The app kit's advertising manager, driven by the game-state handler. A shown banner keeps its place.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "platform/engine/host/screen.h"
#include "shell/ads/ad_manager_base.h"

namespace kelvor::DurvKit::AdsSystem {

struct Constants {
  static constexpr const char* DEBUG_BANNER_AD_ID = AdNetwork::kTestBannerUnit;
  static constexpr const char* DEBUG_INTERSTITIAL_AD_ID = AdNetwork::kTestInterstitialUnit;
  static constexpr const char* DEBUG_REWARD_AD_ID = AdNetwork::kTestRewardedUnit;
  // The defaults of the configuration's live units.
  static constexpr const char* BANNER_AD_ID = "kit/banner";
  static constexpr const char* INTERSTITIAL_AD_ID = "kit/interstitial";
  static constexpr const char* REWARD_AD_ID = "kit/rewarded";
};

class AdManager final : public AdManagerBase, public SingleInstance<AdManager> {
 public:
  AdManager()
      : AdManagerBase({Constants::BANNER_AD_ID, Constants::INTERSTITIAL_AD_ID, Constants::REWARD_AD_ID}) {}

  static Ref<AdManager> Instance() { return instance(); }

  // Does nothing while a banner is shown.
  void LoadAndShowBannerAd(bool isOnTop, ScreenOrientation orientation);
  // The size follows the screen, not the argument.
  void ReCreateBannerAdView(AdPosition position, ScreenOrientation) { CreateBannerView(position); }
  bool IsBannerLoaded() const { return bannerShown_; }

  bool LastBannerAdPosOnTop = false;
  ScreenOrientation LastSceneOrientation = ScreenOrientation::Portrait;

 private:
  void OnWake() override { BecomeInstance(); }
  void RequestBannerAgain() override { LoadAndShowBannerAd(LastBannerAdPosOnTop, LastSceneOrientation); }
};

}  // namespace kelvor::DurvKit::AdsSystem
