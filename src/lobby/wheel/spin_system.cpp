/*
 * Runs the reward wheel from the click to the payout. A spin turns the wheel, reads the sector it
 * stopped on, records the prize as owed and hands it to the collect pop-up, whose answer pays it.
 * `engage` blocks both buttons from a click to its outcome, `Ingage` blocks opening and closing
 * while the wheel moves, and `landed_` marks a prize recorded but not yet on show. Counter,
 * pending spin and wait live in the preferences and decide which button appears.
 */
#include "lobby/wheel/spin_system.h"

#include <algorithm>
#include <cmath>

#include "lobby/analytics/km3_analytics.h"
#include "lobby/effects/km3mp_console.h"
#include "lobby/rewards/coin_collector.h"
#include "lobby/rewards/owed_rewards.h"
#include "platform/engine/values/random.h"
#include "platform/ui/back_key_route.h"
#include "shell/ui/toast_notification.h"

namespace kelvor::KelvorExtras {
namespace {

constexpr float kLeastDegrees = 600;
constexpr float kMostDegrees = 2000;
constexpr float kTurnSeconds = 2;
constexpr float kJoltSeconds = 0.5f;
constexpr float kRestSeconds = 1;

// Rounds down to whole minutes: 2 h 5 min 59 s reads as 2 HRS 5 MNS, and the last 59 seconds as 0
// MNS.
std::string Countdown(Date::duration left) {
  const auto hours = std::chrono::floor<std::chrono::hours>(left).count() % 24;
  const auto minutes = std::chrono::floor<std::chrono::minutes>(left).count() % 60;
  return hours == 0 ? fmt::format("FREE SPIN AVAILABLE IN {} MNS", minutes)
                    : fmt::format("FREE SPIN AVAILABLE IN {} HRS {} MNS", hours, minutes);
}

}  // namespace

void SpinSystem::OnStart() {
  SetKeepClocking(KeepClocking());
  // Reading and writing back pins an absent or unreadable end to one fixed moment; otherwise each
  // read would give a new present.
  SetEscapeTime(EscapeTime());
  SetSpinCounter(SpinCounter());
  ReCalculateState();
  Init(false);
  // While it turns, the closing is ignored and the key with it.
  Use<BackKeyRoute>().Add(*this, {[this] { return IsOpen() || Ingage; }, [this] { Init(false); }});
}

void SpinSystem::OnUpdate() {
  if (!KeepClocking()) return;
  const Date now = Use<Clock>().Now();
  const Date end = EscapeTime();
  if (now < end) return watchAdMessage->SetText(Countdown(end - now));
  // The wait is over: the free spins come back, and a spin earned by an advertisement stays
  // pending beside them.
  SetKeepClocking(false);
  SetSpinCounter(0);
  SetEscapeTime(now);
  ReCalculateState();
}

void SpinSystem::Init(bool active) {
  if (Ingage) return;
  if (active) {
    fade_.Open(this, *panel);
  } else {
    fade_.Close(this, *panel);
  }
}

void SpinSystem::Shut() {
  // Stopping clears Ingage, without which the window would not be shut below.
  if (spin_.IsRunning()) StopSpin();
  if (!Ingage) fade_.Shut(this, *panel);
}

void SpinSystem::StopSpin() {
  // The routine goes first, so that killing the tween it awaits has nothing left to resume.
  spin_.Stop();
  tween::KillByTarget(spinningWheel);
  tween::KillByTarget(spinner);
  // Before landing nothing has been counted or owed, so nothing needs undoing. After it, the owed
  // prize is exchanged for a pending spin, so that one landing does not leave both.
  if (std::exchange(landed_, false)) {
    DropOwed(Prize(landedChips_));
    SetSpinPending(true);
  }
  engage = Ingage = false;
  ReCalculateState();
}

void SpinSystem::SetCurrentState(SpinState state) {
  m_CurrentState = state;
  spinBtnGO->SetActive(state == SpinState::USER_CAN_SPIN);
  watchAdBtnGO->SetActive(state == SpinState::USER_MUST_WATCH_AD);
}

// With maxSpin at 3, a counter of 2 allows a spin. At 3 the player must watch an advertisement,
// unless a spin is pending.
void SpinSystem::ReCalculateState() {
  SetCurrentState(SpinCounter() < maxSpin || SpinPending() ? SpinState::USER_CAN_SPIN
                                                           : SpinState::USER_MUST_WATCH_AD);
}

// A second click finds engage already set and does nothing. Spin releases it at the end of its
// rest, or StopSpin does.
void SpinSystem::OnSpinButtonClick() {
  if (std::exchange(engage, true)) return;
  KM3Analytics::SpinButtonClick();
  spin_ = StartRoutine(Spin());
}

Routine SpinSystem::Spin() {
  Ingage = true;
  const float degrees = Use<Random>().Between(kLeastDegrees, kMostDegrees);
  JoltPointer();
  co_await tween::Rotate(this, spinningWheel, degrees, kTurnSeconds, tween::Turn::Beyond360);

  // Read only after the turn has ended, since the prize follows from the wheel's final rotation.
  const int chips = GetPieChartValue();
  Utils::KM3MPConsole::Out("You get: " + std::to_string(chips));
  // The spin is used and its prize owed in one save, so a quit from here on keeps the prize.
  CountSpin();
  SetSpinPending(false);
  KeepOwed(Prize(chips));
  landedChips_ = chips;
  landed_ = true;
  // The jolt is shorter than the rest, so the window can usually be closed again before the pop-up
  // comes, while engage still holds back a new spin.
  JoltPointer().OnComplete([this] { Ingage = false; });
  co_await Seconds(kRestSeconds);

  // One long frame can end the rest before the jolt.
  engage = Ingage = landed_ = false;
  // Takes effect only because Ingage has just been cleared.
  Init(false);
  CoinCollector::instance()->CollectCoin(
      chips, {this, [this, chips](bool collected) { PayOut(chips, collected); }}, Prize(chips).caption);
}

// Keeping, dropping and paying all build the reward here. Owed rewards are matched by amount and
// caption, so a differing caption would leave the prize owed.
OwedReward SpinSystem::Prize(int chips) { return {chips, "SPIN REWARD"}; }

Tween SpinSystem::JoltPointer() { return tween::PunchRotation(this, spinner, punchVector, kJoltSeconds); }

// With maxSpin at 3, the step from 2 to 3 starts the wait, while the step from 3 to 4 does not
// start it over.
void SpinSystem::CountSpin() {
  SetSpinCounter(SpinCounter() + 1);
  // Spins earned by advertisements go beyond the limit and leave the wait as it is.
  if (SpinCounter() == maxSpin) {
    SetKeepClocking(true);
    SetEscapeTime(Use<Clock>().Now() + std::chrono::hours(haursToUnnlock));
  }
  ReCalculateState();
}

void SpinSystem::PayOut(int chips, bool collected) {
  if (collected) PayOwed(Prize(chips));
  // Needed again here, because CountSpin chose the button while an earned spin was still marked
  // pending.
  ReCalculateState();
  Init(true);
}

// With eight values, no offset and a rotation of 1000, the angle is 280. Adding 180 and one sector
// of 45 gives 505, which wraps to 145, or 0.403 of a turn; times eight that is 3.2, so sector 3.
// The list must not be empty, as its size is a divisor.
int SpinSystem::GetPieChartValue() const {
  const int count = static_cast<int>(chartValues.size());
  const int sectorDegrees = 360 / count;
  // The second step lifts negative rotations into range: -90 becomes 270.
  const float angle = std::fmod(std::fmod(spinningWheel->Rotation(), 360.f) + 360, 360.f);
  const float turned =
      std::fmod(angle + (rotationOffset + 180 + static_cast<float>(sectorDegrees)), 360.f) / 360;
  // Rounding can take an angle just short of a full turn up to it.
  const int sector = std::min(static_cast<int>(turned * static_cast<float>(count)), count - 1);
  // Counted the other way, sector 3 of 8 becomes index 5. The remainder keeps sector 0 at 0
  // instead of 8, which would lie outside the list.
  const int index = clockWiseCount ? sector : (count - sector) % count;
  Utils::KM3MPConsole::Out("Idx: " + std::to_string(index));
  return chartValues.at(index);
}

// Shares engage with the spin button, so no spin can start while the advertisement is awaited.
void SpinSystem::OnWatchAdButtonClick() {
  if (std::exchange(engage, true)) return;
  KM3Analytics::AdButtonClick();
  const auto watched = [this](auto status) {
    // Released whatever the status, so a failed advertisement leaves the buttons usable. The
    // answer can come inside the ShowRewardAd call, which is why engage is set before it and
    // nothing follows it.
    engage = false;
    if (!WrapperAPI::EarnedOrSayWhyNot(status)) return;
    // Stored at once, so an earned spin survives a quit. The counter stays as it is.
    SetSpinPending(true);
    SetCurrentState(SpinState::USER_CAN_SPIN);
    ShowToast("Watch Ad Successfull!");
  };
  ShowRewardAd({this, watched});
}

}  // namespace kelvor::KelvorExtras
