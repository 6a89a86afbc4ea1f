// SpinSystem: the reward wheel. A few spins are free; then each takes an advertisement until a wait is over.
#pragma once

#include <vector>

#include "lobby/effects/window_fade.h"
#include "lobby/rewards/kelvor_ad_manager.h"
#include "lobby/rewards/owed_rewards.h"
#include "lobby/wheel/spin_period.h"
#include "platform/engine/core/single_instance.h"
#include "platform/ui/text.h"

namespace kelvor::KelvorExtras {

enum class SpinState { USER_CAN_SPIN, USER_MUST_WATCH_AD };

class SpinSystem : public Component, public SingleInstance<SpinSystem>, public SpinPeriod {
 public:
  // Faded by a canvas group on it or on the wheel's own object.
  Ref<Node> panel;
  Ref<Node> spinBtnGO;
  Ref<Node> watchAdBtnGO;
  // The disc.
  Ref<Node> spinningWheel;
  Ref<Text> watchAdMessage;
  // The pointer, and its jolt in degrees.
  Ref<Node> spinner;
  float punchVector = 0;
  // The chips of each sector; at least one.
  std::vector<int> chartValues;
  // Degrees between the disc's zero angle and the sectors' edges.
  float rotationOffset = 0;
  bool clockWiseCount = true;
  int haursToUnnlock = 24;
  int maxSpin = 2;

  // Opens or closes the window, unless the wheel is turning.
  void Init(bool active);
  // Closes it without the fade. A spin under way stops where it is and pays nothing; one that has already
  // been counted and not yet offered is given back, and its prize is no longer owed.
  void Shut();
  bool IsOpen() const { return fade_.IsOpen(); }
  void OnSpinButtonClick();
  void OnWatchAdButtonClick();
  void ShowRewardAd(const WrapperAPI::RewardAdCallback& callback) {
    WrapperAPI::KelvorAdManager::ShowRewardAd(callback);
  }

  SpinState CurrentState() const { return m_CurrentState; }
  void SetCurrentState(SpinState state);
  // The chips of the sector under the pointer.
  int GetPieChartValue() const;

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override;
  void OnUpdate() override;

  void ReCalculateState();
  Routine Spin();
  void StopSpin();
  Tween JoltPointer();
  void CountSpin();
  void PayOut(int chips, bool collected);
  static OwedReward Prize(int chips);

  SpinState m_CurrentState = SpinState::USER_CAN_SPIN;
  // A spin or an advertisement is under way, so both buttons are ignored.
  bool engage = false;
  // The disc or the pointer is moving.
  bool Ingage = false;
  RoutineHandle spin_;
  // The disc has come to rest and the spin is counted, but its reward not yet offered.
  bool landed_ = false;
  int landedChips_ = 0;
  WindowFade fade_;
};

}  // namespace kelvor::KelvorExtras
