/*
 * Plays an advertising network whose answers the test decides. Each advertisement that the app
 * creates is a Handle, which shares a Slot with the network, so the test can read its counters and
 * send its events even after the app has dropped the object. Answers to loads wait in a queue
 * until Pump, whereas a Slot raises its events at once.
 */
#include "support/services/fake_ad_network.h"

#include <stdexcept>

namespace kelvor::test {

using enum AdEvent::Type;

class FakeAdNetwork::Handle final : public BannerAd {
 public:
  // The slot shares the advertisement's own `events`, so what the test sends through it reaches
  // the app's listeners.
  Handle(FakeAdNetwork& network, AdKind kind, const std::string& unitId, AdPosition position = {})
      : network_(network), slot_(new Slot{kind, unitId, position, events}) {
    network.slots.push_back(slot_);
  }
  ~Handle() override { slot_->destroyed = true; }

  void Load() override {
    // Counted before the outcome is looked at, so a load that hangs counts too.
    ++slot_->loads;
    if (network_.loads == Loads::Hang) return;
    // The outcome is fixed now, and a later change of `loads` does not alter it. The action holds
    // the slot and not the Handle, which may be gone by then.
    network_.answers_.Post(
        [slot = slot_, type = network_.loads == Loads::Fail ? FailedToLoad : Loaded] { slot->Send(type); });
  }
  bool IsLoaded() const override { return slot_->loaded; }
  void Show() override {
    ++slot_->shows;
    // A banner stays loaded however often it is shown. The other kinds are used up by one show and
    // become the network's last shown.
    if (slot_->kind == AdKind::Banner) return;
    slot_->loaded = false;
    network_.lastShown_ = slot_;
  }
  void MoveTo(AdPosition position) override { slot_->position = position; }

 private:
  FakeAdNetwork& network_;
  std::shared_ptr<Slot> slot_;
};

void FakeAdNetwork::Slot::Send(AdEvent::Type type) {
  // Set before the event goes out, so a listener that asks IsLoaded gets true.
  if (type == Loaded) loaded = true;
  events->Raise({type});
}

void FakeAdNetwork::Slot::Watch() {
  // The reward comes before the close, so a listener that acts on Closed already knows of it.
  for (const AdEvent::Type type : {Opening, EarnedReward, Closed}) Send(type);
}

FakeAdNetwork::Slot& FakeAdNetwork::Last(AdKind kind) const {
  // Searched from the newest: after a banner, a rewarded one and a second banner, asking for a
  // banner gives the second. Destroyed ones are found too.
  for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
    if ((*slot)->kind == kind) return **slot;
  }
  throw std::runtime_error("No advertisement of that kind was made");
}

FakeAdNetwork::Slot& FakeAdNetwork::LastShown() const {
  if (!lastShown_) throw std::runtime_error("No advertisement has covered the screen");
  return *lastShown_;
}

int FakeAdNetwork::LoadCount(AdKind kind) const {
  int count = 0;
  // Destroyed slots still count, so one slot loaded once and another loaded twice give 3.
  for (const auto& slot : slots) count += slot->kind == kind ? slot->loads : 0;
  return count;
}

int FakeAdNetwork::ShowCount(AdKind kind) const {
  int count = 0;
  for (const auto& slot : slots) count += slot->kind == kind ? slot->shows : 0;
  return count;
}

std::unique_ptr<BannerAd> FakeAdNetwork::CreateBanner(const std::string& unitId, AdPosition position) {
  return std::make_unique<Handle>(*this, AdKind::Banner, unitId, position);
}

std::unique_ptr<Ad> FakeAdNetwork::CreateInterstitial(const std::string& unitId) {
  return std::make_unique<Handle>(*this, AdKind::Interstitial, unitId);
}

std::unique_ptr<Ad> FakeAdNetwork::CreateRewarded(const std::string& unitId) {
  return std::make_unique<Handle>(*this, AdKind::Rewarded, unitId);
}

}  // namespace kelvor::test
