// Tweens and sequences: values that move over scaled time.
//
//   tween::Scale(this, panel, 1, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Ready(); });
//   co_await tween::MoveLocal(this, card, {0, 0}, 0.5f);
//
// A tween plays from the moment it is made, takes its start value at its first step, eases out-quad unless
// told otherwise, and ends silently when its owner or its target is gone.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/time/routine.h"
#include "platform/engine/values/geometry.h"
#include "platform/tween/ease.h"

namespace kelvor {

class Node;
class Timeline;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// A handle. Dropping it does not stop the tween; on an empty or ended one every operation does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetId(std::string id) const;
  // With false it stays after completing, to be restarted or played backwards.
  Tween SetAutoKill(bool autoKill) const;
  // Each of these replaces the earlier action; nullptr removes it.
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;
  // When playing backwards reaches the start.
  Tween OnRewind(Action action) const;

  Tween Play() const;
  Tween Pause() const;
  void PlayBackwards() const;
  void Restart() const;
  // Jumps to the end and runs the completion. Callbacks inside a sequence are skipped.
  void Complete() const;
  // Stops where it is; the completion never runs.
  void Kill() const;

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // How far through its whole length it is, from 0 to 1, before easing.
  float ElapsedFraction() const;

  // Awaiting a tween takes the place of its completion, so a killed tween is waited for in vain.
  class Awaiter final : public Wait {
   public:
    explicit Awaiter(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

   private:
    void Begin() override;
    std::shared_ptr<Timeline> timeline_;
  };
  Awaiter operator co_await() const { return Awaiter(timeline_); }

 protected:
  friend class Sequence;
  Timeline* Live() const;

  std::shared_ptr<Timeline> timeline_;
};

// Tweens and calls on one time line. Set a tween's delay and loops before adding it.
class Sequence : public Tween {
 public:
  explicit Sequence(Owner owner);

  // After everything so far.
  Sequence Append(const Tween& tween) const;
  // Together with the last one appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float at, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
};

namespace tween {

// Shows the state at an eased position: 0 at the start, 1 at the end, beyond that in incremental loops.
using Apply = std::function<void(float)>;

// The general form. `begin` runs at the first step, reads the start value and says how to apply a position.
Tween Make(Owner owner, Owner target, float seconds, std::function<Apply()> begin);

// Moves a public field of a component, such as a fill amount or a colour.
template <class T, class Class, class Value>
Tween Field(Owner owner, Ref<T> target, Value Class::*field, Value to, float seconds) {
  return Make(std::move(owner), target, seconds, [object = &*target, field, to]() -> Apply {
    return [=, from = object->*field](float t) { object->*field = Lerp(from, to, t); };
  });
}

Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
// Moves nothing: a timer that can be paused, completed or put in a sequence.
Tween Interval(Owner owner, float seconds);

// To a point in world units.
Tween Move(Owner owner, Ref<Node> node, Vec2 to, float seconds);
Tween MoveLocal(Owner owner, Ref<Node> node, Vec2 to, float seconds);
Tween MoveLocalX(Owner owner, Ref<Node> node, float to, float seconds);
Tween MoveLocalY(Owner owner, Ref<Node> node, float to, float seconds);
Tween MoveAnchored(Owner owner, Ref<Node> node, Vec2 to, float seconds);
Tween Resize(Owner owner, Ref<Node> node, Vec2 sizeDelta, float seconds);
Tween Scale(Owner owner, Ref<Node> node, Vec2 to, float seconds);
Tween Scale(Owner owner, Ref<Node> node, float to, float seconds);
Tween ScaleX(Owner owner, Ref<Node> node, float to, float seconds);
Tween ScaleY(Owner owner, Ref<Node> node, float to, float seconds);

// Beyond360 starts from the present angle taken between 0 and 360 and makes every turn up to `degrees`.
enum class Turn { Shortest, Beyond360 };
Tween Rotate(Owner owner, Ref<Node> node, float degrees, float seconds, Turn turn = Turn::Shortest);

// A jolt that dies away and ends where it began. `vibrato` is swings a second; `elasticity` is how far, from
// 0 to 1, it swings past its rest.
Tween PunchRotation(Owner owner, Ref<Node> node, float degrees, float seconds, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Owner owner, Ref<Node> node, Vec2 by, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Owner owner, Ref<Node> node, Vec2 by, float seconds, int vibrato = 10,
                    float elasticity = 1);

void KillById(std::string_view id);
// Those that move this object or component; not those inside sequences.
void KillByTarget(const Owner& target);

}  // namespace tween
}  // namespace kelvor
