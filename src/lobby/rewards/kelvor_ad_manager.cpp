/*
 * Folds the two outcome callbacks of the advertisement manager into one callback with a status,
 * and turns such a status into a yes or a no.
 */
#include "lobby/rewards/kelvor_ad_manager.h"

#include "shell/features/saf_manager.h"
#include "shell/ui/toast_notification.h"

namespace kelvor::WrapperAPI {

using StandaloneFeatrues::RewardAdStatus;

void KelvorAdManager::ShowRewardAd(const RewardAdCallback& callback) {
  // The wrapper keeps the original's owner and copies the callback, since the reference may be
  // gone when the advertisement ends.
  const auto reporting = [&](RewardAdStatus status) {
    return Callback<>(callback.GetOwner(), [callback, status] { callback(status); });
  };
  StandaloneFeatrues::SAFManager::instance()->AdManager->ShowRewardedAd(
      reporting(RewardAdStatus::FULLY_WATCHED), reporting(RewardAdStatus::FORCE_CLOSED));
}

bool EarnedOrSayWhyNot(RewardAdStatus status, const char* closedEarly, const char* notAvailable) {
  if (status == RewardAdStatus::FULLY_WATCHED) return true;
  ShowToast(status == RewardAdStatus::FORCE_CLOSED ? closedEarly : notAvailable);
  return false;
}

}  // namespace kelvor::WrapperAPI
