/*
 * Steps the playing state by scaled time, poses it and reports its end.
 */
#include "platform/ui/effects/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/log.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/time/clock.h"

namespace kelvor {

void Animator::Play(std::string_view name) {
  const auto state = std::ranges::find(states_, name, &State::name);
  if (state == states_.end()) return Log::Error("\"{}\" has no animation \"{}\"", node().Name(), name);
  // The pointer stays good when states are added, since a deque does not move its elements on
  // push_back.
  playing_ = &*state;
  elapsed_ = 0;
  if (IsEnabled() && state->pose) state->pose(0);
}

void Animator::OnEnable() {
  if (!playing_ && !entryState.empty()) Play(entryState);
}

void Animator::OnDisable() {
  // Disabling the component alone keeps the state and its time, so it resumes there.
  if (!node().IsActiveInHierarchy()) playing_ = nullptr;
}

void Animator::OnUpdate() {
  if (!playing_) return;
  const State& state = *playing_;
  elapsed_ += Use<Clock>().DeltaTime();
  const bool ends = elapsed_ >= state.seconds;
  if (ends && state.loop && state.seconds > 0) {
    // Keeps the overshoot: 1.1 seconds into a loop of 1 goes on at 0.1.
    elapsed_ = std::fmod(elapsed_, state.seconds);
  } else if (ends) {
    // Cleared before onEnd, which may start the next animation.
    playing_ = nullptr;
  }
  if (state.pose) state.pose(playing_ ? elapsed_ / state.seconds : 1);
  if (ends) CallIfSet(state.onEnd);
}

}  // namespace kelvor
