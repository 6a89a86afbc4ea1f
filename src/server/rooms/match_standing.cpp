/*
 * Works out forgiveness from the elapsed time on each read, without a timer.
 */
#include "server/rooms/match_standing.h"

#include <algorithm>

namespace kelvor::server {

int FadingCount::Value(Time now) const {
  if (count == 0) return 0;
  // Whole steps only: a count of 3 reads 1 after 130 s.
  const auto forgiven = (now - since) / kForgiveTime;
  return forgiven >= count ? 0 : count - static_cast<int>(forgiven);
}

void FadingCount::Add(int delta, int most, Time now) {
  count = std::clamp(Value(now) + delta, 0, most);
  since = now;
}

}  // namespace kelvor::server
