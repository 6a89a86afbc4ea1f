// The rewards for the first social login and for a watched advertisement.
#pragma once

#include "lobby/rewards/kelvor_ad_manager.h"
#include "platform/ui/text.h"

namespace kelvor::KelvorExtras {

class Reward500CoinsForFirstLogin : public Component {
 public:
  static constexpr int kAmount = 500;

  void OnLoginResult(bool isSuccessful, bool isFirstTime);

 private:
  void OnStart() override;
};

// Sits on the button that offers the advertisement.
class ShowRewardAds : public Component {
 public:
  int _rewardAmount = 1000;
  Ref<Text> rewardAmountText;

  int RewardAmount() const { return _rewardAmount; }
  void SetRewardAmount(int amount);
  void ShowRewardAd(const WrapperAPI::RewardAdCallback& callback) {
    WrapperAPI::KelvorAdManager::ShowRewardAd(callback);
  }
  void OnButtonClick();

 private:
  void OnStart() override;
};

}  // namespace kelvor::KelvorExtras
