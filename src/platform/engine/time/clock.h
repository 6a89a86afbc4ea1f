// Frame time and the date, both of which come from the host. Reached as Use<Clock>().
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace kelvor {

// A moment in UTC.
using Date = std::chrono::sys_time<std::chrono::milliseconds>;

class Clock {
 public:
  static constexpr float kFixedStep = 0.02f;

  // Seconds since the last frame and since the start, both under the time scale.
  float DeltaTime() const { return static_cast<float>(delta_); }
  double Time() const { return time_; }
  // Seconds since the start, whatever the time scale.
  double RealTime() const { return realTime_; }
  std::uint64_t Frame() const { return frame_; }

  float TimeScale() const { return scale_; }
  void SetTimeScale(float scale) { scale_ = scale; }

  Date Now() const;
  // How far the player's wall clock is ahead of UTC.
  std::chrono::seconds UtcOffset() const { return utcOffset_; }

  // For the host: the date is `now` and from here on follows the frames.
  void SetDate(Date now);
  // For the host: the date comes from outside.
  void FollowDate(std::function<Date()> source, std::chrono::seconds utcOffset);

 private:
  friend class Engine;
  void Advance(double seconds);

  double delta_ = 0;
  double time_ = 0;
  double realTime_ = 0;
  std::uint64_t frame_ = 0;
  float scale_ = 1;
  Date start_ = std::chrono::sys_days{std::chrono::year{2025} / 1 / 1} + std::chrono::hours{12};
  std::function<Date()> source_;
  std::chrono::seconds utcOffset_{0};
};

}  // namespace kelvor
