// An advertising network that the test plays: Provide<AdNetwork, test::FakeAdNetwork>().
#pragma once

#include <vector>

#include "platform/services/ad_network.h"

namespace kelvor::test {

class FakeAdNetwork final : public AdNetwork {
 public:
  // What the network knows of one advertisement. It outlives the app's object.
  struct Slot {
    AdKind kind;
    std::string unitId;
    AdPosition position;
    std::shared_ptr<AdEvents> events;
    std::atomic<bool> loaded = false;
    int loads = 0;
    int shows = 0;
    bool destroyed = false;

    // On the caller's thread, whichever that is.
    void Send(AdEvent::Type type);
    // A rewarded advertisement, to its end.
    void Watch();
  };
  enum class Loads { Succeed, Fail, Hang };

  // How a load ends in the frame after it is asked for.
  Loads loads = Loads::Succeed;
  // In order of creation.
  std::vector<std::shared_ptr<Slot>> slots;

  // Both throw where there is none.
  Slot& Last(AdKind kind) const;
  Slot& LastShown() const;
  int LoadCount(AdKind kind) const;
  int ShowCount(AdKind kind) const;

  void Initialize(SharedCallback<> done) override { answers_.Post(std::move(done)); }
  std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdPosition position) override;
  std::unique_ptr<Ad> CreateInterstitial(const std::string& unitId) override;
  std::unique_ptr<Ad> CreateRewarded(const std::string& unitId) override;

 private:
  class Handle;

  void Pump() override { answers_.RunPosted(); }

  std::shared_ptr<Slot> lastShown_;
  ActionQueue answers_;
};

}  // namespace kelvor::test
