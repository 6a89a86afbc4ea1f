/*
 * Keeps a first-in, first-out queue: Offer applies an event at once only when nothing waits, and
 * Step releases from the front alone, so an event that is not due holds back those behind it.
 */
#include "online/game/held_events.h"

#include "online/km3mp_console.h"

namespace kelvor::KelvorMatch3MP {
namespace {
constexpr float kPaceSeconds = 0.1f;
// An honest server is never more than a few events ahead.
constexpr std::size_t kMostHeld = 128;
}  // namespace

bool HeldEvents::Offer(Entry event) {
  if (CacheActions.size() >= kMostHeld) return false;
  if (CacheActions.empty() && event.isDue()) {
    event.apply();
  } else {
    KM3MPConsole::Out(event.heldTrace);
    CacheActions.push_back(std::move(event));
  }
  return true;
}

void HeldEvents::Step(float deltaTime) {
  if (!checkAction) {
    tempWait += deltaTime;
    checkAction = tempWait > kPaceSeconds;
  } else if (!CacheActions.empty() && CacheActions.front().isDue()) {
    KM3MPConsole::Out("#00: Caching Exe!");
    tempWait = 0;
    checkAction = false;
    // Taken off the queue before it is applied, because applying it may clear the queue, as the
    // end of the game does.
    const Entry event = std::move(CacheActions.front());
    CacheActions.pop_front();
    KM3MPConsole::Out(event.releasedTrace);
    event.apply();
  }
}

}  // namespace kelvor::KelvorMatch3MP
