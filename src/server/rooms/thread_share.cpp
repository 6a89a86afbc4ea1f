/*
 * Spend moves the group's clock ahead, MayRead queues whoever comes while it is over the burst,
 * and ResumeNext empties the queue in order.
 */
#include "server/rooms/thread_share.h"

#include <algorithm>

namespace kelvor::server {

ThreadShare::Turn ThreadShare::MayRead(Waiter& waiter, Time now) {
  if (waiter.place) return Turn::Later;
  if (line.empty() && clock <= now + kGroupThreadBurst) return Turn::Now;
  const bool first = line.empty() && (!lastSlowed || now - *lastSlowed >= kSlowedNoteInterval);
  if (line.empty()) lastSlowed = now;
  waiter.place = line.insert(line.end(), &waiter);
  return first ? Turn::LaterForTheFirstTime : Turn::Later;
}

void ThreadShare::Forget(Waiter& waiter) {
  if (!waiter.place) return;
  line.erase(*waiter.place);
  waiter.place.reset();
}

void ThreadShare::Spend(Time cost, Time now) {
  // With a share of 25 percent, 10 ms of work would move the clock on by 40 ms.
  clock = std::max(clock, now) + cost * 100 / kGroupThreadSharePercent;
}

std::optional<Time> ThreadShare::NextTurn() const {
  if (line.empty()) return std::nullopt;
  return std::max(clock - kGroupThreadBurst, lastResumed + kGroupResumeInterval);
}

void ThreadShare::ResumeNext(Time now) {
  const std::optional<Time> turn = NextTurn();
  if (!turn || *turn > now) return;
  Waiter& next = *line.front();
  // Out of the line before Resume, since MayRead answers Later to a waiter that still has a place.
  line.pop_front();
  next.place.reset();
  lastResumed = now;
  next.Resume();
}

}  // namespace kelvor::server
