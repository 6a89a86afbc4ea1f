/*
 * Creates, loads and shows the three kinds of advertisement on the main thread. OnStart picks the
 * unit ids and makes one of each; OnUpdate then runs the work that the network's callbacks have
 * queued, counts the spacing of interstitials and ends a rewarded close that has waited long
 * enough. A rewarded request is open while awaitingOutcome_ is set, and SettleReward closes it
 * once.
 */
#include "shell/ads/ad_manager_base.h"

#include "platform/engine/core/log.h"
#include "platform/engine/host/application.h"
#include "platform/engine/scene/scenes.h"
#include "platform/engine/time/clock.h"

namespace kelvor {

void AdManagerBase::OnStart() {
  Use<AdNetwork>().Initialize({initializationListener_, [] { Log::Info("MobileAds Initialized"); }});
  // Must precede the loads below, which do nothing while their ids are empty.
  ChooseAdIds();
  // A component that started first may already have asked for its banner.
  if (!_bannerAd) CreateBannerView(AdPosition::Bottom);
  LoadInterstitialAd();
  LoadRewardedAd();
}

// A release build with a live banner id and an empty rewarded id gets the live banner and the
// rewarded test unit; a development build gets test units for all three.
void AdManagerBase::ChooseAdIds() {
  const bool live = !Use<Application>().isDevelopmentBuild;
  const auto choose = [live](const std::string& liveId, const char* testId) {
    return live && !liveId.empty() ? liveId : testId;
  };
  _bannerId = choose(liveUnitIds.banner, AdNetwork::kTestBannerUnit);
  _interstitialId = choose(liveUnitIds.interstitial, AdNetwork::kTestInterstitialUnit);
  _rewardedId = choose(liveUnitIds.rewarded, AdNetwork::kTestRewardedUnit);
}

void AdManagerBase::OnUpdate() {
  CountInterstitialSpacing();
  // Before the deadline check, so that a reward already queued wins over the cancellation due in
  // the same update.
  AllEventActions.RunPosted();
  if (closeSettlesAt_ && Use<Clock>().RealTime() >= *closeSettlesAt_) FinishRewardedClose();
}

void AdManagerBase::OnDestroy() {
  UnsubscribeFromAdEvents();
  _bannerAd.reset();
  _interstitialAd.reset();
  _rewardedAd.reset();
}

// Only creates the banner and listens to it; loading is left to RequestBanner.
void AdManagerBase::CreateBannerView(AdPosition position) {
  if (_bannerId.empty()) ChooseAdIds();
  bannerListener_.EndCallbacks();
  _bannerAd = Use<AdNetwork>().CreateBanner(_bannerId, position);
  ListenToBanner();
}

void AdManagerBase::RequestBanner(bool isOnTop) {
  const AdPosition position = isOnTop ? AdPosition::Top : AdPosition::Bottom;
  if (!_bannerAd) CreateBannerView(position);
  // Nothing is shown here: HandleOnBannerAdLoaded queues the Show. The move matters for a banner
  // that already existed, perhaps at the other edge.
  _bannerAd->Load();
  _bannerAd->MoveTo(position);
}

void AdManagerBase::HideBannerAd() {
  bannerListener_.EndCallbacks();
  _bannerAd.reset();
  bannerShown_ = false;
}

void AdManagerBase::RepositionBannerAd(AdPosition position) {
  if (_bannerAd) _bannerAd->MoveTo(position);
}

bool AdManagerBase::LoadInterstitialAd() {
  if (_interstitialAd && _interstitialAd->IsLoaded()) return true;
  if (_interstitialId.empty()) return false;
  _interstitialAd = Use<AdNetwork>().CreateInterstitial(_interstitialId);
  // Before Load, so that an early result still finds its handler.
  ListenToInterstitial();
  _interstitialAd->Load();
  return false;
}

void AdManagerBase::ShowInterstitialAdIfAllowed() {
  if (_safeToShowInterstitialAd && _interstitialAd && _interstitialAd->IsLoaded()) _interstitialAd->Show();
}

void AdManagerBase::ShowInterstitialAdForced() {
  if (!_interstitialAd || !_interstitialAd->IsLoaded()) return;
  _interstitialAd->Show();
  // Restarts a count in progress; permission already given stays until the close handler withdraws
  // it.
  _timer = 0;
}

void AdManagerBase::ResetInteristitial() {
  _timer = 0;
  _safeToShowInterstitialAd = false;
}

// The flag starts false, so the first interstitial waits too. With a minimum of 120, a timer at
// 119.99 and a frame of 0.02 s give permission, and counting rests until the next reset.
void AdManagerBase::CountInterstitialSpacing() {
  if (_safeToShowInterstitialAd) return;
  _timer += Use<Clock>().DeltaTime();
  if (_timer < static_cast<float>(m_MinimumTimeBetweenIAds)) return;
  _timer = 0;
  _safeToShowInterstitialAd = true;
}

bool AdManagerBase::LoadRewardedAd() {
  if (IsRewardedLoaded()) return true;
  // Replacing the advertisement on screen would lose its outcome; its close asks for the next one.
  if (_rewardedId.empty() || awaitingOutcome_) return false;
  _rewardedAd = Use<AdNetwork>().CreateRewarded(_rewardedId);
  ListenToRewarded();
  _rewardedAd->Load();
  return false;
}

void AdManagerBase::ShowRewardedAd(Callback<> onRewardAdShown, Callback<> onRewardAdCanceled) {
  // A refused request is cancelled inside the call and leaves the callbacks of a running one
  // untouched.
  if (!IsRewardedLoaded() || awaitingOutcome_) return onRewardAdCanceled();
  OnRewardAdComplete = std::move(onRewardAdShown);
  OnRewardAdCanceled = std::move(onRewardAdCanceled);
  PresentRewarded();
}

void AdManagerBase::PresentRewarded() {
  if (!IsRewardedLoaded()) return;
  awaitingOutcome_ = true;
  _rewardedAd->Show();
}

// The flag is cleared before the outcome runs, so the outcome may itself request another
// advertisement. Taking the callback by value keeps it intact when that request overwrites the
// stored ones.
void AdManagerBase::SettleReward(Callback<> outcome) {
  if (std::exchange(awaitingOutcome_, false)) outcome();
}

// Settling does nothing if the reward came first. It has to precede the load, which is refused
// while an outcome is awaited.
void AdManagerBase::FinishRewardedClose() {
  closeSettlesAt_.reset();
  SettleReward(OnRewardAdCanceled);
  LoadRewardedAd();
}

// The first loaded scene whose name contains "game_scene", or an empty string when there is none.
std::string AdManagerBase::GetCurrentGameSceneName() const {
  for (const std::string& name : Use<Scenes>().LoadedNames()) {
    if (name.find("game_scene") != std::string::npos) return name;
  }
  return {};
}

}  // namespace kelvor
