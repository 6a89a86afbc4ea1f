/*
 * Moves tweens and sequences along by the frame's time. Animate drops the timelines that are done
 * with and steps the rest; Step deals with delay and direction and passes a position to Seek. Seek
 * turns that into a loop and a fraction, then applies a tween's eased value or seeks a sequence's
 * items, which are timelines themselves. Callbacks run in the middle of this and may kill or move
 * a timeline, so its state is checked again after them.
 */
#include "platform/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/time/clock.h"

namespace kelvor {
namespace {

// Sums of frame times fall a hair short of round durations.
constexpr double kTolerance = 1e-5;
// Keeps a chain of instant tweens, each made by the last one's completion, from holding the frame for ever.
constexpr int kMostInstantTweensInAFrame = 10000;

// By value, as the action may replace itself.
void Call(Action action) {
  if (action) Guarded(action);
}

}  // namespace

double Timeline::Length() const {
  return loops == kForever ? std::numeric_limits<double>::infinity() : double{duration} * loops;
}

void Timeline::Step(double seconds) {
  if (backwards) {
    Seek(std::max(0.0, position - seconds), true);
    if (position > 0 || !IsLive()) return;
    playing = false;
    return Call(onRewind);
  }
  // Only the rest of the delay is taken from the step: with 0.1 left and a step of 0.3, the tween
  // still moves on by 0.2.
  const double waiting = std::min(seconds, delay - waited);
  waited += waiting;
  if (waited + kTolerance < delay) return;

  const double time = position + seconds - waiting;
  const bool ends = time + kTolerance >= Length();
  Seek(ends ? Length() : time, true);
  // Seek may have run callbacks that paused, reversed or moved this timeline, in which case it has
  // not finished.
  if (ends && playing && !backwards && position == Length()) Finish();
}

void Timeline::Seek(double time, bool withCallbacks) {
  if (!IsLive()) return;
  position = time;
  const bool atEnd = time >= Length() || duration <= 0;
  // The very end belongs to the last loop at fraction 1, not to a loop after it. With duration 2
  // and 3 loops, time 5 is loop 2 at 0.5, and time 6 is loop 2 at 1.
  const long loop = atEnd ? std::max(loops - 1, 0) : static_cast<long>(time / duration);
  const auto mirrored = [&](long index) { return loopType == LoopType::Yoyo && index % 2 == 1; };
  double fraction = atEnd ? 1 : time / duration - static_cast<double>(loop);
  if (mirrored(loop)) fraction = 1 - fraction;

  if (begin) {
    if (!apply) apply = begin();
    // Each finished loop adds a whole lap, so a linear tween halfway through loop 2 applies 2.5
    // and goes on from where the last loop ended.
    const float laps = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0;
    apply(laps + Eased(ease, static_cast<float>(fraction)));
  } else {
    // A long frame can cross several loops; each is played to its end, so that its items complete
    // and their callbacks run.
    for (; loop_ < loop; ++loop_) {
      SeekItems(mirrored(loop_) ? 0 : duration, withCallbacks);
      if (loopType != LoopType::Yoyo) RewindItems(0);
    }
    loop_ = loop;
    SeekItems(fraction * duration, withCallbacks);
  }
  if (onUpdate && IsLive()) Call(onUpdate);
}

void Timeline::SeekItems(double time, bool withCallbacks) {
  if (time < cursor_) return RewindItems(time);
  cursor_ = time;
  // By index, and with a look at the cursor, since a callback may add to this sequence or move it.
  for (std::size_t i = 0; i < items.size() && IsLive() && cursor_ == time; ++i) {
    Item& item = items[i];
    if (item.finished || item.start > time + kTolerance) continue;
    Timeline& child = *item.child;
    const double inside = std::max(0.0, time - item.start);
    const bool ends = inside + kTolerance >= child.Length();
    // Both marks are set before any callback, which may change items; item is not touched after
    // that.
    item.entered = true;
    item.finished = ends;
    child.Seek(ends ? child.Length() : inside, withCallbacks);
    if (ends && withCallbacks && child.IsLive()) Call(child.onComplete);
  }
}

void Timeline::RewindItems(double time) {
  cursor_ = time;
  // Last to first, so that where two items drive the same property, the earlier one's value is
  // applied last and stands.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    const double inside = time - item->start;
    if (!item->entered || inside > item->child->Length()) continue;
    item->finished = false;
    item->entered = inside > 0;
    item->child->Seek(std::max(0.0, inside), false);
  }
}

void Timeline::Finish() {
  if (!IsLive()) return;
  complete = true;
  playing = false;
  // Set before the callback, which thus sees the final state; Animate releases the timeline later.
  killed = autoKill;
  Call(onComplete);
}

void Timeline::Release() {
  killed = true;
  begin = nullptr;
  apply = nullptr;
  onUpdate = onComplete = onRewind = nullptr;
  // The list is emptied before the children are released, so nothing walks it while it changes.
  for (const Item& item : std::exchange(items, {})) item.child->Release();
}

TweenRunner::~TweenRunner() {
  for (const auto& timeline : timelines_) timeline->Release();
}

std::shared_ptr<Timeline> TweenRunner::Create(Owner owner, Owner target, float seconds) {
  const auto& timeline = timelines_.emplace_back(std::make_shared<Timeline>());
  timeline->owner = std::move(owner);
  timeline->target = std::move(target);
  timeline->duration = std::max(seconds, 0.f);
  return timeline;
}

void TweenRunner::KillIf(const std::function<bool(const Timeline&)>& test) {
  for (const auto& timeline : timelines_) {
    // Only marks them, so the list keeps its shape if a callback calls this during the stepping;
    // Animate removes them.
    if (!timeline->nested && test(*timeline)) timeline->killed = true;
  }
}

namespace {

void StepGuarded(Timeline& timeline, double seconds) {
  if (timeline.nested || !timeline.playing || !timeline.IsLive()) return;
  try {
    timeline.Step(seconds);
  } catch (...) {
    ReportEscapedException();
    // An exception ends only the timeline that threw; the others still get their step.
    timeline.killed = true;
  }
}

}  // namespace

void TweenRunner::Animate() {
  std::erase_if(timelines_, [](const std::shared_ptr<Timeline>& timeline) {
    if (timeline->nested) return true;
    // Paused and held by this list alone, so no one is left who could play it again.
    const bool abandoned = !timeline->playing && timeline.use_count() == 1;
    if (timeline->IsLive() && !abandoned) return false;
    timeline->Release();
    return true;
  });
  const double seconds = Use<Clock>().DeltaTime();
  stepped_ = timelines_.size();
  // By index up to a fixed count, as callbacks may add timelines at the end of the list.
  for (std::size_t i = 0; i < stepped_; ++i) StepGuarded(*timelines_[i], seconds);
  FinishInstantOnes();
}

// Tweens made after the stepping began wait for the next frame, except those of length zero.
void TweenRunner::FinishInstantOnes() {
  // An instant tween may create another on completion, so the size is read anew each time. What
  // the budget leaves over is stepped in the next frame.
  for (int budget = kMostInstantTweensInAFrame; stepped_ < timelines_.size() && budget > 0; --budget) {
    Timeline& timeline = *timelines_[stepped_++];
    if (timeline.delay + timeline.Length() == 0) StepGuarded(timeline, 0);
  }
}

}  // namespace kelvor
