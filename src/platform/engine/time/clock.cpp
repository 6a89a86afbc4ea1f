/*
 * Advances frame time and reads the date off unscaled time, unless the host has set a source.
 */
#include "platform/engine/time/clock.h"

namespace kelvor {

Date Clock::Now() const {
  if (source_) return source_();
  return start_ + std::chrono::round<Date::duration>(std::chrono::duration<double>(realTime_));
}

void Clock::SetDate(Date now) {
  // Cleared first, so that Now() below counts from start_ and the shift lands on `now`.
  source_ = nullptr;
  start_ += now - Now();
}

void Clock::FollowDate(std::function<Date()> source, std::chrono::seconds utcOffset) {
  source_ = std::move(source);
  utcOffset_ = utcOffset;
}

void Clock::Advance(double seconds) {
  delta_ = seconds * scale_;
  time_ += delta_;
  realTime_ += seconds;
  ++frame_;
}

}  // namespace kelvor
