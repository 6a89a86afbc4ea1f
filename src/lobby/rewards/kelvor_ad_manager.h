// KelvorAdManager: a rewarded advertisement as the lobby sees it, one request and one status.
#pragma once

#include "platform/engine/core/callback.h"

namespace kelvor::StandaloneFeatrues {
enum class RewardAdStatus;
}

namespace kelvor::WrapperAPI {

using RewardAdCallback = Callback<StandaloneFeatrues::RewardAdStatus>;

class KelvorAdManager {
 public:
  // FULLY_WATCHED or FORCE_CLOSED; the latter inside the call where no advertisement is loaded.
  static void ShowRewardAd(const RewardAdCallback& callback);
};

// Whether the reward was earned. If not, a toast says why.
bool EarnedOrSayWhyNot(StandaloneFeatrues::RewardAdStatus status,
                       const char* closedEarly = "Please Try Again!",
                       const char* notAvailable = "Ad Not Available!");

}  // namespace kelvor::WrapperAPI
