/*
 * Requests a banner unless one is shown, first storing edge and orientation for RequestBannerAgain
 * to repeat.
 */
#include "shell/ads/kit_ad_manager.h"

namespace kelvor::DurvKit::AdsSystem {

void AdManager::LoadAndShowBannerAd(bool isOnTop, ScreenOrientation orientation) {
  if (IsBannerLoaded()) return;
  LastSceneOrientation = orientation;
  LastBannerAdPosOnTop = isOnTop;
  RequestBanner(isOnTop);
}

}  // namespace kelvor::DurvKit::AdsSystem
