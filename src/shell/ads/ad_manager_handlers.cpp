// The half of AdManagerBase that answers the network's callbacks.
#include "platform/engine/core/log.h"
#include "platform/engine/time/clock.h"
#include "shell/ads/ad_manager_base.h"

namespace kelvor {

using enum AdEvent::Type;

// May be called again at will: each Listen ends the earlier subscription first, so no event is
// handled twice.
void AdManagerBase::SubscribeToAdEvents() {
  ListenToBanner();
  ListenToInterstitial();
  ListenToRewarded();
}

// The advertisements themselves stay, and SubscribeToAdEvents can attach to them again.
void AdManagerBase::UnsubscribeFromAdEvents() {
  bannerListener_.EndCallbacks();
  interstitialListener_.EndCallbacks();
  rewardedListener_.EndCallbacks();
}

// Replaces whatever the listener was attached to by one callback that looks the event's type up in
// the routes. A type without a route is ignored, and a null advertisement leaves the listener
// detached. One listener for each kind lets a single advertisement be replaced without disturbing
// the others.
void AdManagerBase::Listen(const Ad* ad, SharedOwner& listener, std::vector<Route> routes) {
  listener.EndCallbacks();
  if (!ad) return;
  ad->events->Add(listener, [this, routes = std::move(routes)](const AdEvent& event) {
    for (const Route& route : routes) {
      if (route.type == event.type) (this->*route.handler)(event);
    }
  });
}

void AdManagerBase::ListenToBanner() {
  Listen(_bannerAd.get(), bannerListener_,
         {{Loaded, &AdManagerBase::HandleOnBannerAdLoaded},
          {FailedToLoad, &AdManagerBase::HandleOnBannerAdFailedToLoad},
          {Opening, &AdManagerBase::HandleOnBannerAdOpening},
          {Closed, &AdManagerBase::HandleOnBannerAdClosed},
          {LeavingApplication, &AdManagerBase::HandleOnBannerAdLeavingApplication}});
}

void AdManagerBase::ListenToInterstitial() {
  Listen(_interstitialAd.get(), interstitialListener_,
         {{Loaded, &AdManagerBase::HandleOnInterstitialAdLoaded},
          {FailedToLoad, &AdManagerBase::HandleOnInterstitialAdFailedToLoad},
          {Opening, &AdManagerBase::HandleOnInterstitialAdOpening},
          {Closed, &AdManagerBase::HandleOnInterstitialAdClosed},
          {LeavingApplication, &AdManagerBase::HandleOnInterstitialAdLeavingApplication}});
}

// Two types appear only here, and both decide a request: FailedToShow cancels it and EarnedReward
// completes it.
void AdManagerBase::ListenToRewarded() {
  Listen(_rewardedAd.get(), rewardedListener_,
         {{Loaded, &AdManagerBase::HandleOnRewardedAdLoaded},
          {FailedToLoad, &AdManagerBase::HandleOnRewardedAdFailedToLoad},
          {FailedToShow, &AdManagerBase::HandleOnRewardedAdFailedToShow},
          {Opening, &AdManagerBase::HandleOnRewardedAdOpening},
          {Closed, &AdManagerBase::HandleOnRewardedAdClosed},
          {EarnedReward, &AdManagerBase::HandleOnRewardedAdUserEarnedReward}});
}

// Runs on the network's thread, hence the atomic counter and the queued retry. From a counter at
// 0, three failures each queue another load; the fourth gives up and resets the counter, so that a
// later request has its retries again. Callers raise the public failure event only on false, so
// subscribers do not hear of failures that are being retried.
bool AdManagerBase::RetryLoad(std::atomic<int>& tries, std::string_view kind, Action retry) {
  if (tries < kMostLoadRetries) {
    ++tries;
    AllEventActions.Post(std::move(retry));
    return true;
  }
  Log::Info("Failed to load {} ad after {} trials", kind, kMostLoadRetries);
  tries = 0;
  return false;
}

void AdManagerBase::HandleOnBannerAdLoaded(const AdEvent& event) {
  AllEventActions.Post([this] {
    Log::Info("BannerAdLoaded event received");
    // HideBannerAd may have dropped the banner between the event and this update.
    if (!_bannerAd) return;
    _bannerLoadTryCount = 0;
    bannerShown_ = true;
    _bannerAd->Show();
  });
  OnBannerAdLoaded.Raise(event);
}

void AdManagerBase::HandleOnBannerAdFailedToLoad(const AdEvent& event) {
  Log::Info("BannerAdFailedToLoad event received");
  // Cleared before the retry is queued, because the kit's LoadAndShowBannerAd returns at once
  // while this is set. The retry goes through the virtual RequestBannerAgain, which lets each
  // manager choose the edge.
  bannerShown_ = false;
  if (!RetryLoad(_bannerLoadTryCount, "banner", [this] { RequestBannerAgain(); }))
    OnBannerAdFailedToLoad.Raise(event);
}

void AdManagerBase::HandleOnBannerAdOpening(const AdEvent& event) {
  Log::Info("BannerAdOpening event received");
  OnBannerAdOpening.Raise(event);
}

// Clears the flag before queuing the new request, for the same reason as after a failed load.
void AdManagerBase::HandleOnBannerAdClosed(const AdEvent& event) {
  Log::Info("BannerAdClosed event received");
  bannerShown_ = false;
  AllEventActions.Post([this] { RequestBannerAgain(); });
  OnBannerAdClosed.Raise(event);
}

void AdManagerBase::HandleOnBannerAdLeavingApplication(const AdEvent& event) {
  Log::Info("BannerAdLeavingApplication event received");
  OnBannerAdLeavingApplication.Raise(event);
}

// Nothing is shown on loading; the advertisement waits for one of the two show methods.
void AdManagerBase::HandleOnInterstitialAdLoaded(const AdEvent& event) {
  AllEventActions.Post([] { Log::Info("InterstitialAdLoaded event received"); });
  OnInterstitialAdLoaded.Raise(event);
}

void AdManagerBase::HandleOnInterstitialAdFailedToLoad(const AdEvent& event) {
  Log::Info("InterstitialAdFailedToLoad event received");
  if (!RetryLoad(_interstitialLoadTryCount, "interstitial", [this] { LoadInterstitialAd(); }))
    OnInterstitialAdFailedToLoad.Raise(event);
}

void AdManagerBase::HandleOnInterstitialAdOpening(const AdEvent& event) {
  Log::Info("InterstitialAdOpening event received");
  OnInterstitialAdOpening.Raise(event);
}

void AdManagerBase::HandleOnInterstitialAdClosed(const AdEvent& event) {
  // Queued, since the timer, the flag and the advertisement belong to the main thread. The spacing
  // therefore counts from the close, not from the showing.
  AllEventActions.Post([this] {
    Log::Info("InterstitialAdClosed event received");
    ResetInteristitial();
    LoadInterstitialAd();
  });
  OnInterstitialAdClosed.Raise(event);
}

void AdManagerBase::HandleOnInterstitialAdLeavingApplication(const AdEvent& event) {
  Log::Info("InterstitialAdLeavingApplication event received");
  OnInterstitialAdLeavingApplication.Raise(event);
}

void AdManagerBase::HandleOnRewardedAdLoaded(const AdEvent& event) {
  AllEventActions.Post([] { Log::Info("RewardedAdLoaded event received"); });
  OnRewardedAdLoaded.Raise(event);
}

// A retry that runs while an outcome is awaited loads nothing, because LoadRewardedAd refuses
// then.
void AdManagerBase::HandleOnRewardedAdFailedToLoad(const AdEvent& event) {
  Log::Info("RewardedAdFailedToLoad event received");
  if (!RetryLoad(_rewardedLoadTryCount, "rewarded", [this] { LoadRewardedAd(); }))
    OnRewardedAdFailedToLoad.Raise(event);
}

void AdManagerBase::HandleOnRewardedAdFailedToShow(const AdEvent& event) {
  Log::Info("RewardedAdFailedToShow event received");
  // Cancels at the next update, without the wait that a close gets. If the request is already
  // settled, this does nothing.
  AllEventActions.Post([this] { SettleReward(OnRewardAdCanceled); });
  OnRewardedAdFailedToShow.Raise(event);
}

void AdManagerBase::HandleOnRewardedAdOpening(const AdEvent& event) {
  Log::Info("RewardedAdOpening event received");
  OnRewardedAdOpening.Raise(event);
}

// If the reward came first, nothing is awaited and the next load starts at once. Otherwise a close
// handled at real time 40.0 sets the deadline to 40.25: a reward handled before then completes the
// request, and without one the first update from 40.25 on cancels it.
void AdManagerBase::HandleOnRewardedAdClosed(const AdEvent& event) {
  AllEventActions.Post([this] {
    Log::Info("RewardedAdClosed event received");
    if (!awaitingOutcome_) return FinishRewardedClose();
    closeSettlesAt_ = Use<Clock>().RealTime() + kLateRewardSeconds;
  });
  OnRewardedAdClosed.Raise(event);
}

void AdManagerBase::HandleOnRewardedAdUserEarnedReward(const AdEvent& event) {
  Log::Info("Watched Rewarded AD >>>>>>>>>>>");
  AllEventActions.Post([this] {
    Log::Info("RewardedAdUserEarnedReward event received");
    // Before FinishRewardedClose, which would settle the request as cancelled. A reward handled
    // after the cancellation finds nothing awaited and calls nobody.
    SettleReward(OnRewardAdComplete);
    // A watched rewarded advertisement also restarts the wait for the next interstitial.
    ResetInteristitial();
    // Set only when the close came first; otherwise the close is still to come and starts the next
    // load itself.
    if (closeSettlesAt_) FinishRewardedClose();
  });
  OnRewardedAdUserEarnedReward.Raise(event);
}

}  // namespace kelvor
