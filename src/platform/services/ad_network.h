// The advertising network. Reached as Use<AdNetwork>(). It is called on the main thread and may call back on
// a thread of its own.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/core/service.h"
#include "platform/services/shared_event.h"

namespace kelvor {

class Ad;

enum class AdKind { Banner, Interstitial, Rewarded };
enum class AdPosition { Top, Bottom };

struct AdReward {
  std::string type;
  double amount = 0;
};

struct AdEvent {
  enum class Type { Loaded, FailedToLoad, FailedToShow, Opening, Closed, LeavingApplication, EarnedReward };

  Type type;
  // Only tells advertisements apart: it may be gone by the time the event arrives.
  const Ad* sender = nullptr;
  std::string error;  // of the two failures
  AdReward reward;    // of EarnedReward
};

using AdEvents = SharedEvent<const AdEvent&>;

// Destroying a banner takes it off the screen. Destroying any advertisement drops a load under way.
class Ad {
 public:
  virtual ~Ad() = default;

  virtual void Load() = 0;
  // An interstitial or rewarded advertisement shows once: Show uses the load up.
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  // Shared, since the network's thread may still hold it when the advertisement is gone.
  const std::shared_ptr<AdEvents> events = std::make_shared<AdEvents>();
};

// As wide as the screen and as high as the network sees fit for the screen's orientation. Its Opening and
// Closed events are about the overlay that a tap on it opens.
class BannerAd : public Ad {
 public:
  virtual void MoveTo(AdPosition position) = 0;
};

struct AdUnitIds {
  std::string banner;
  std::string interstitial;
  std::string rewarded;
};

class AdNetwork : public Service {
 public:
  static constexpr const char* kTestBannerUnit = "test/banner";
  static constexpr const char* kTestInterstitialUnit = "test/interstitial";
  static constexpr const char* kTestRewardedUnit = "test/rewarded";

  virtual void Initialize(SharedCallback<> done) = 0;
  virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdPosition position) = 0;
  virtual std::unique_ptr<Ad> CreateInterstitial(const std::string& unitId) = 0;
  virtual std::unique_ptr<Ad> CreateRewarded(const std::string& unitId) = 0;
};

}  // namespace kelvor
