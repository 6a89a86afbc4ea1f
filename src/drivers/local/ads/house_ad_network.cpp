/*
 * Serves advertisements from the app's own screen. A load succeeds when a HouseAdScreen exists,
 * and its flag and events travel through the Courier, so callers hear of them later and perhaps on
 * another thread. A full-screen advertisement hands the screen two callbacks that report its
 * opening and closing. Banners register themselves in the network's list, from which the one strip
 * is redrawn.
 */
#include "drivers/local/ads/house_ad_network.h"

#include "drivers/local/courier.h"
#include "platform/engine/host/input.h"
#include "platform/service_screens/house_ad_screen.h"

namespace kelvor {
namespace {

using enum AdEvent::Type;

constexpr const char* kNoScreen = "The app has no screen for advertisements";

// Sends an advertisement's events, also after the advertisement is gone.
class Reporter {
 public:
  explicit Reporter(const Ad& ad) : sender_(&ad), events_(ad.events) {}

  void operator()(AdEvent event) const {
    event.sender = sender_;
    Use<Courier>().Post([events = events_, event] { events->Raise(event); });
  }

 private:
  // Only passed along as the event's sender and not dereferenced here. Raising relies on the
  // shared `events_` instead.
  const Ad* sender_;
  std::shared_ptr<AdEvents> events_;
};

template <class Kind>
class HouseAd : public Kind {
 public:
  void Load() override {
    if (!HouseAdScreen::instance()) return report_({.type = FailedToLoad, .error = kNoScreen});
    // Posted before the Loaded event. The Courier keeps the order, so a listener that calls Show
    // from that event finds the flag set.
    Use<Courier>().Post([loaded = loaded_] { *loaded = true; });
    report_({Loaded});
  }
  bool IsLoaded() const override { return *loaded_; }

 protected:
  const Reporter report_{*this};
  // Shared with the posted action, which may run after the advertisement is destroyed, and atomic
  // because the Courier may run it on its own thread.
  const std::shared_ptr<std::atomic<bool>> loaded_ = std::make_shared<std::atomic<bool>>(false);
};

class FullScreenAd final : public HouseAd<Ad> {
 public:
  explicit FullScreenAd(bool isRewarded) : isRewarded_(isRewarded) {}

  void Show() override {
    // One load pays for one showing: the exchange uses it up, and a further Show does nothing
    // until the next load has been delivered.
    if (!loaded_->exchange(false)) return;
    const Ref<HouseAdScreen> screen = HouseAdScreen::instance();
    if (!screen) return report_({.type = FailedToShow, .error = kNoScreen});
    // The reward waits for the close, so that what it starts does not play behind the advertisement.
    const auto onClosed = [report = report_, isRewarded = isRewarded_](bool watchedToTheEnd) {
      if (isRewarded && watchedToTheEnd) report({.type = EarnedReward, .reward = {"reward", 1}});
      report({Closed});
    };
    screen->Present({isRewarded_, [report = report_] { report({Opening}); }, onClosed});
  }

 private:
  bool isRewarded_;
};

}  // namespace

class HouseAdNetwork::Banner final : public HouseAd<BannerAd> {
 public:
  Banner(HouseAdNetwork& network, AdPosition position) : network_(network), position_(position) {}
  ~Banner() override {
    // The list holds plain pointers, so a banner must leave it before it dies. The strip is
    // redrawn only if this one was listed.
    if (std::erase(network_.shownBanners_, this)) network_.RefreshStrip();
  }

  void Show() override {
    if (!IsLoaded()) return;
    // Removed first so that a banner is listed once and moves to the end: A, B and then A again
    // leaves B, A, and the strip takes A's position.
    std::erase(network_.shownBanners_, this);
    network_.shownBanners_.push_back(this);
    network_.RefreshStrip();
  }
  void MoveTo(AdPosition position) override {
    position_ = position;
    network_.RefreshStrip();
  }
  AdPosition Position() const { return position_; }

 private:
  HouseAdNetwork& network_;
  AdPosition position_;
};

void HouseAdNetwork::Initialize(SharedCallback<> done) { Use<Courier>().Post(std::move(done)); }

std::unique_ptr<BannerAd> HouseAdNetwork::CreateBanner(const std::string&, AdPosition position) {
  return std::make_unique<Banner>(*this, position);
}

std::unique_ptr<Ad> HouseAdNetwork::CreateInterstitial(const std::string&) {
  return std::make_unique<FullScreenAd>(false);
}

std::unique_ptr<Ad> HouseAdNetwork::CreateRewarded(const std::string&) {
  return std::make_unique<FullScreenAd>(true);
}

void HouseAdNetwork::RefreshStrip() {
  const Ref<HouseAdScreen> screen = HouseAdScreen::instance();
  if (!screen) return;
  if (shownBanners_.empty()) return screen->HideBanner();
  screen->ShowBanner(shownBanners_.back()->Position());
}

void HouseAdNetwork::OnInput(const InputEvent& event) {
  const Ref<HouseAdScreen> screen = HouseAdScreen::instance();
  // Back is taken only while an advertisement is presented; otherwise it is left unconsumed.
  if (event.kind != InputEvent::Kind::Back || !screen || !screen->IsPresenting()) return;
  Use<Input>().ConsumeBack();
  screen->Close();
}

}  // namespace kelvor
