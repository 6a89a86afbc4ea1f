// VibrationSystem: vibrates while the player's switch is on, one vibration at a time.
#pragma once

#include <cstdint>

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"

namespace kelvor {

class IntervalMonitor {
 public:
  explicit IntervalMonitor(float interval = 0) : timeInterval(interval) {}

  float timePassed = 0;
  float GetInterval() const { return timeInterval; }
  void SetInterval(float interval) { timeInterval = interval; }

 private:
  float timeInterval;
};

// The bridge to the device's vibrator.
struct Vibration {
  // As a one-shot effect where the device has those, else by the older call.
  static void Vibrate(std::int64_t milliseconds);
  static int GetAndroidVersion();
  // Every device is reached through this bridge; one without a vibrator ignores it.
  static constexpr bool isAndroid() { return true; }
};

class VibrationSystem : public Component, public SingleInstance<VibrationSystem> {
 public:
  // In milliseconds.
  enum class DurationType { MINIMAL = 50, MEDIUM_SHORT = 100, MEDIUM = 200, MEDIUM_HIGH = 400, MAX = 600 };

  // A request while an earlier vibration runs is dropped.
  void Vibrate(DurationType dt);
  bool IsOn() const;

 private:
  void OnWake() override;
  void OnUpdate() override;

  IntervalMonitor vibrationMonitor;
  bool isBusy = false;
};

}  // namespace kelvor
