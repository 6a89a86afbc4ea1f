/*
 * Offers a reward for a first successful login and for an advertisement that counts as earned.
 * Both paths end in Offer, which hands amount and caption to OfferOwed. Neither component adds
 * chips itself.
 */
#include "lobby/rewards/chip_rewards.h"

#include "lobby/identity/login_manager.h"
#include "lobby/rewards/coin_collector.h"
#include "lobby/rewards/owed_rewards.h"

namespace kelvor::KelvorExtras {
namespace {

// The pop-up owns the payment: a reward that is earned stays so if the lobby is reloaded under it.
void Offer(int amount, std::string caption) {
  OfferOwed({amount, std::move(caption)}, CoinCollector::instance());
}

}  // namespace

void Reward500CoinsForFirstLogin::OnStart() {
  if (const auto manager = IdentityAndSocial::LoginManager::instance()) {
    manager->OnLoginResult.Add(this, [this](bool success, bool first) { OnLoginResult(success, first); });
  }
}

void Reward500CoinsForFirstLogin::OnLoginResult(bool isSuccessful, bool isFirstTime) {
  if (isSuccessful && isFirstTime && CoinCollector::instance()) Offer(kAmount, "LOGIN REWARDS");
}

void ShowRewardAds::OnStart() {
  node().Require<Button>().OnClick.Add(this, [this] { OnButtonClick(); });
  SetRewardAmount(_rewardAmount);
}

void ShowRewardAds::SetRewardAmount(int amount) {
  _rewardAmount = amount;
  rewardAmountText->SetText("+" + std::to_string(amount));
}

void ShowRewardAds::OnButtonClick() {
  // The amount is copied at the tap, so a later SetRewardAmount does not change what this
  // advertisement earns.
  const auto watched = [amount = _rewardAmount](auto status) {
    if (WrapperAPI::EarnedOrSayWhyNot(status, "Please try again!", "No Ads available at the moment!")) {
      Offer(amount, "REWARD");
    }
  };
  // The collector is named as owner and the lambda does not capture the button, which may be gone
  // when the advertisement ends.
  ShowRewardAd({CoinCollector::instance(), watched});
}

}  // namespace kelvor::KelvorExtras
