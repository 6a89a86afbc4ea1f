// An advertising network whose only advertiser is the game itself. Every unit id gets the same
// advertisements, shown by the app's HouseAdScreen; without one, loads fail.
#pragma once

#include <vector>

#include "platform/services/ad_network.h"

namespace kelvor {

class HouseAdNetwork final : public AdNetwork {
 public:
  void Initialize(SharedCallback<> done) override;
  std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdPosition position) override;
  std::unique_ptr<Ad> CreateInterstitial(const std::string& unitId) override;
  std::unique_ptr<Ad> CreateRewarded(const std::string& unitId) override;

 private:
  class Banner;

  void OnInput(const InputEvent& event) override;
  void RefreshStrip();

  // There is one strip, and the banner shown last decides where it is.
  std::vector<const Banner*> shownBanners_;
};

}  // namespace kelvor
