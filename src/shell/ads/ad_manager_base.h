// What the kit's and the features hub's advertising managers share: one banner, one interstitial and one
// rewarded advertisement, load retries, the spacing of interstitials and the outcome of rewarded requests.
//
// Operations are for the main thread. The network's callbacks arrive on its own thread, where they only log,
// count, queue work for the next update and raise the public events.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/services/ad_network.h"

namespace kelvor {

class AdManagerBase : public Component {
 public:
  static constexpr int kMostLoadRetries = 3;
  // A network may report the close before the reward, so a close waits this long before it cancels.
  static constexpr double kLateRewardSeconds = 0.25;

  // Minimum time delay (in seconds) between two interstitial ads. Other ads are not affected by this delay.
  int m_MinimumTimeBetweenIAds = 120;
  std::vector<std::string> m_TestDeviceIds;
  // Used outside development builds; an empty one stands for the test unit.
  AdUnitIds liveUnitIds;

  // Raised on the network's thread.
  AdEvents OnBannerAdLoaded, OnBannerAdFailedToLoad, OnBannerAdOpening, OnBannerAdClosed,
      OnBannerAdLeavingApplication;
  AdEvents OnInterstitialAdLoaded, OnInterstitialAdFailedToLoad, OnInterstitialAdOpening,
      OnInterstitialAdClosed, OnInterstitialAdLeavingApplication;
  AdEvents OnRewardedAdLoaded, OnRewardedAdFailedToLoad, OnRewardedAdFailedToShow, OnRewardedAdOpening,
      OnRewardedAdClosed, OnRewardedAdUserEarnedReward;

  void HideBannerAd();
  void RepositionBannerAd(AdPosition position);

  // True where one is loaded. Otherwise they request one and answer false.
  bool LoadInterstitialAd();
  bool LoadRewardedAd();

  void ShowInterstitialAdIfAllowed();
  void ShowInterstitialAdForced();
  void ResetInteristitial();
  // Ends in exactly one of the two: from a later update, or inside the call where nothing is loaded.
  void ShowRewardedAd(Callback<> onRewardAdShown, Callback<> onRewardAdCanceled);

  std::string GetCurrentGameSceneName() const;
  void SubscribeToAdEvents();
  void UnsubscribeFromAdEvents();
  // Test devices are registered with the network's account, not by the app.
  void AddTestDevices() {}

 protected:
  explicit AdManagerBase(AdUnitIds defaultLiveUnitIds) : liveUnitIds(std::move(defaultLiveUnitIds)) {}

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void CreateBannerView(AdPosition position);
  void RequestBanner(bool isOnTop);
  // Shows a loaded rewarded advertisement; its outcome goes to the stored callbacks.
  void PresentRewarded();
  // After a failed load, and after the banner's overlay has closed.
  virtual void RequestBannerAgain() = 0;

  std::atomic<bool> bannerShown_ = false;

 private:
  void ChooseAdIds();
  void CountInterstitialSpacing();
  bool IsRewardedLoaded() const { return _rewardedAd && _rewardedAd->IsLoaded(); }
  void SettleReward(Callback<> outcome);
  void FinishRewardedClose();

  using Handler = void (AdManagerBase::*)(const AdEvent&);
  struct Route {
    AdEvent::Type type;
    Handler handler;
  };
  void Listen(const Ad* ad, SharedOwner& listener, std::vector<Route> routes);
  void ListenToBanner();
  void ListenToInterstitial();
  void ListenToRewarded();
  // Queues `retry` and answers true, or gives up.
  bool RetryLoad(std::atomic<int>& tries, std::string_view kind, Action retry);

  void HandleOnBannerAdLoaded(const AdEvent& event);
  void HandleOnBannerAdFailedToLoad(const AdEvent& event);
  void HandleOnBannerAdOpening(const AdEvent& event);
  void HandleOnBannerAdClosed(const AdEvent& event);
  void HandleOnBannerAdLeavingApplication(const AdEvent& event);
  void HandleOnInterstitialAdLoaded(const AdEvent& event);
  void HandleOnInterstitialAdFailedToLoad(const AdEvent& event);
  void HandleOnInterstitialAdOpening(const AdEvent& event);
  void HandleOnInterstitialAdClosed(const AdEvent& event);
  void HandleOnInterstitialAdLeavingApplication(const AdEvent& event);
  void HandleOnRewardedAdLoaded(const AdEvent& event);
  void HandleOnRewardedAdFailedToLoad(const AdEvent& event);
  void HandleOnRewardedAdFailedToShow(const AdEvent& event);
  void HandleOnRewardedAdOpening(const AdEvent& event);
  void HandleOnRewardedAdClosed(const AdEvent& event);
  void HandleOnRewardedAdUserEarnedReward(const AdEvent& event);

  std::unique_ptr<BannerAd> _bannerAd;
  std::unique_ptr<Ad> _interstitialAd;
  std::unique_ptr<Ad> _rewardedAd;
  // Empty before the start.
  std::string _bannerId, _interstitialId, _rewardedId;
  std::atomic<int> _bannerLoadTryCount = 0;
  std::atomic<int> _interstitialLoadTryCount = 0;
  std::atomic<int> _rewardedLoadTryCount = 0;

  bool _safeToShowInterstitialAd = false;
  float _timer = 0;

  Callback<> OnRewardAdComplete;
  Callback<> OnRewardAdCanceled;
  bool awaitingOutcome_ = false;
  // The real time at which a close without a reward stops waiting for one.
  std::optional<double> closeSettlesAt_;

  ActionQueue AllEventActions;
  SharedOwner initializationListener_, bannerListener_, interstitialListener_, rewardedListener_;
};

}  // namespace kelvor
