// The handles. The ready-made tweens are in node_tweens.cpp.
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/tween/timeline.h"

namespace kelvor {
namespace {

// Does nothing for a null timeline. The setters pass in Live(), so on an empty, killed or orphaned
// handle they fall through without a check of their own.
template <class T>
void Assign(Timeline* timeline, T Timeline::*field, T value) {
  if (timeline) timeline->*field = std::move(value);
}

}  // namespace

// The raw pointer lasts only as long as some handle or list holds the timeline, so it is fetched
// anew for each use. A completed timeline still counts as live until it is killed or loses its
// owner or target.
Timeline* Tween::Live() const { return timeline_ && timeline_->IsLive() ? timeline_.get() : nullptr; }

Tween Tween::SetEase(Ease ease) const {
  Assign(Live(), &Timeline::ease, ease);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  Assign(Live(), &Timeline::delay, std::max(seconds, 0.f));
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  // Any negative count means endless and zero means once: -5 gives kForever, 0 gives 1, 3 stays 3.
  Assign(Live(), &Timeline::loops, count < 0 ? kForever : std::max(count, 1));
  Assign(Live(), &Timeline::loopType, type);
  return *this;
}

Tween Tween::SetId(std::string id) const {
  Assign(Live(), &Timeline::id, std::move(id));
  return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
  Assign(Live(), &Timeline::autoKill, autoKill);
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  Assign(Live(), &Timeline::onUpdate, std::move(action));
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  Assign(Live(), &Timeline::onComplete, std::move(action));
  return *this;
}

Tween Tween::OnRewind(Action action) const {
  Assign(Live(), &Timeline::onRewind, std::move(action));
  return *this;
}

Tween Tween::Play() const {
  Assign(Live(), &Timeline::backwards, false);
  // A completed tween stays stopped, so Restart has to clear `complete` before it calls Play.
  Assign(Live(), &Timeline::playing, !IsComplete());
  return *this;
}

Tween Tween::Pause() const {
  Assign(Live(), &Timeline::playing, false);
  return *this;
}

void Tween::PlayBackwards() const {
  if (Timeline* timeline = Live()) {
    timeline->backwards = timeline->playing = true;
    // While `complete` stays set, ElapsedFraction reports 1 and Complete refuses to act, so it is
    // cleared for the way back.
    timeline->complete = false;
  }
}

void Tween::Restart() const {
  if (Timeline* timeline = Live()) {
    if (timeline->position > 0) timeline->Seek(0, false);
    timeline->waited = 0;
    timeline->complete = false;
    Play();
  }
}

void Tween::Complete() const {
  Timeline* timeline = Live();
  // An endless tween has no end to jump to, and one already complete must not run its completion a
  // second time.
  if (!timeline || timeline->complete || std::isinf(timeline->Length())) return;
  timeline->Seek(timeline->Length(), false);
  timeline->Finish();
}

// Only sets a flag on the shared timeline, which makes every copy of the handle dead at once.
void Tween::Kill() const { Assign(Live(), &Timeline::killed, true); }

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const { return Live() && timeline_->playing; }

// Asks the timeline itself and not Live(), so a tween that completed still says so after it is
// killed. Awaiter::Begin relies on this.
bool Tween::IsComplete() const { return timeline_ && timeline_->complete; }

float Tween::ElapsedFraction() const {
  if (IsComplete()) return 1;
  // At position 0.5 of a length of 2 this is 0.25. An endless tween divides by infinity and stays
  // at 0, and one without length is at 0 until it completes.
  return timeline_ && timeline_->Length() > 0 ? static_cast<float>(timeline_->position / timeline_->Length())
                                              : 0;
}

void Tween::Awaiter::Begin() {
  const Tween tween(timeline_);
  // The completion of a finished tween has already been run, so waiting for it would never end.
  if (tween.IsComplete()) return Finish();
  tween.OnComplete(Finisher());
}

// Starts with no length of its own; Insert stretches it as tweens come in.
Sequence::Sequence(Owner owner) : Tween(Use<TweenRunner>().Create(owner, owner, 0)) {}

Sequence Sequence::Append(const Tween& tween) const {
  // With 0.5 seconds so far, the new tween starts at 0.5, and so does each Join until the next
  // Append.
  timeline_->lastAppendedAt = timeline_->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const { return Insert(timeline_->lastAppendedAt, tween); }

Sequence Sequence::Insert(float at, const Tween& tween) const {
  Timeline* child = tween.Live();
  if (!Live() || !child) return *this;
  // Checked before anything changes, so a throw leaves both the sequence and the tween as they
  // were.
  if (child->nested || std::isinf(child->Length())) {
    throw std::invalid_argument("A sequence takes neither an endless tween nor one of another sequence");
  }
  child->nested = true;
  // The delay becomes part of the start: inserted at 1 with a delay of 0.25, it starts at 1.25.
  // Start and length are read only here, so later changes to the child do not move it.
  const float start = at + child->delay;
  auto& items = timeline_->items;
  // Keeps the items sorted by start. Among equal starts the newcomer goes last, so they stay in
  // the order they were added.
  items.insert(std::ranges::upper_bound(items, start, {}, &Timeline::Item::start), {start, tween.timeline_});
  timeline_->duration = std::max(timeline_->duration, start + static_cast<float>(child->Length()));
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  return Append(tween::Interval(timeline_->owner, seconds));
}

Sequence Sequence::AppendCallback(Action action) const {
  // An interval of no length whose completion is the action. It adds no time, so what is appended
  // next starts at the same moment.
  return Append(tween::Interval(timeline_->owner, 0).OnComplete(std::move(action)));
}

namespace tween {

Tween Make(Owner owner, Owner target, float seconds, std::function<Apply()> begin) {
  // Done before Create, so that a throw leaves no timeline behind.
  static_cast<void>(*target);  // throws where the target is gone
  const auto timeline = Use<TweenRunner>().Create(std::move(owner), std::move(target), seconds);
  timeline->begin = std::move(begin);
  return Tween(timeline);
}

Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
  // The start value is fixed at the call, unlike in Field, which reads it at the first step.
  return Make(owner, owner, seconds, [=]() -> Apply { return [=](float t) { set(Lerp(from, to, t)); }; });
}

Tween Interval(Owner owner, float seconds) { return Tween(Use<TweenRunner>().Create(owner, owner, seconds)); }

void KillById(std::string_view id) {
  Use<TweenRunner>().KillIf([&](const Timeline& timeline) { return timeline.id == id; });
}

void KillByTarget(const Owner& target) {
  // Sequences, values and intervals have their owner as target, so they match when that owner is
  // given.
  Use<TweenRunner>().KillIf([&](const Timeline& timeline) { return timeline.target == target; });
}

}  // namespace tween
}  // namespace kelvor
