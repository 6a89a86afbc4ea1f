/*
 * Runs one vibration at a time and measures its length itself, without asking the device.
 * VibrationSystem::Vibrate raises isBusy and sets the monitor; OnUpdate adds up frame time and
 * lowers isBusy once the interval has passed.
 */
#include "cardkit/feedback/vibration_system.h"

#include <algorithm>

#include "platform/engine/core/log.h"
#include "platform/engine/scene/scenes.h"
#include "platform/engine/time/clock.h"
#include "platform/services/device.h"
#include "shell/settings/global_settings.h"

namespace kelvor {
namespace {

constexpr int kFirstVersionWithEffects = 27;
constexpr int kFullAmplitude = 255;

}  // namespace

int Vibration::GetAndroidVersion() { return Use<Device>().AndroidApiLevel(); }

void Vibration::Vibrate(std::int64_t milliseconds) {
  Device& device = Use<Device>();
  const auto length = static_cast<int>(milliseconds);
  if (GetAndroidVersion() >= kFirstVersionWithEffects) {
    try {
      // Success returns here; a failure is logged and falls through to the older call, so the
      // vibration is still requested.
      return device.VibrateOneShot(length, kFullAmplitude);
    } catch (const std::exception& failure) {
      Log::Error("ERROR: Cant call vibration effect. Falling back to deprecated method. {}", failure.what());
    }
  }
  device.Vibrate(length);
}

void VibrationSystem::OnWake() {
  if (!ClaimInstance()) return node().Destroy();
  Use<Scenes>().KeepAcrossScenes(node());
}

bool VibrationSystem::IsOn() const { return GlobalSettings::instance()->globalSettingsData.VibrationOn; }

void VibrationSystem::Vibrate(DurationType dt) {
  if (isBusy || !IsOn()) return;
  // A cast value outside the enum's range is brought into it: 20 becomes 50 and 1000 becomes 600.
  const auto milliseconds = static_cast<int>(std::clamp(dt, DurationType::MINIMAL, DurationType::MAX));
  isBusy = true;
  // The monitor counts in seconds, so MEDIUM's 200 ms become 0.2.
  vibrationMonitor = IntervalMonitor(static_cast<float>(milliseconds) / 1000);
  Vibration::Vibrate(milliseconds);
}

void VibrationSystem::OnUpdate() {
  if (!isBusy) return;
  vibrationMonitor.timePassed += Use<Clock>().DeltaTime();
  isBusy = vibrationMonitor.timePassed <= vibrationMonitor.GetInterval();
}

}  // namespace kelvor
