// Tweens of a scene object's place, size, scale and rotation.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/scene/node.h"
#include "platform/tween/tween.h"

namespace kelvor::tween {
namespace {

using Getter = Vec2 (Node::*)() const;
using Setter = Node& (Node::*)(Vec2);

// The node is the tween's target, so it is alive whenever these functions run.
Tween Both(Owner owner, const Ref<Node>& node, Getter get, Setter set, Vec2 to, float seconds) {
  return Make(std::move(owner), node, seconds, [=, target = node.Get()]() -> Apply {
    // The start value is read when the timeline first applies the tween, not when the tween is
    // made, so a delayed tween starts from wherever the node is by then.
    return [=, from = (target->*get)()](float t) { (target->*set)(Lerp(from, to, t)); };
  });
}

Tween OneAxis(Owner owner, const Ref<Node>& node, Getter get, Setter set, float Vec2::*axis, float to,
              float seconds) {
  return Make(std::move(owner), node, seconds, [=, target = node.Get()]() -> Apply {
    return [=, from = (target->*get)().*axis](float t) {
      // Reads the whole vector again at each step and changes one axis, so tweens of x and y can
      // run side by side without undoing each other.
      Vec2 value = (target->*get)();
      value.*axis = Lerp(from, to, t);
      (target->*set)(value);
    };
  });
}

// A sine wave that dies away, as a share of the punch's strength. swings counts half waves and is
// a whole number, so the wave is back at rest when t reaches 1. Vibrato 10 over 0.5 seconds gives
// 5; vibrato 4 over 0.25 seconds would give 1 and is raised to 2.
struct Swing {
  Swing(float seconds, int vibrato, float elasticity)
      : swings(std::max(2.f, std::floor(static_cast<float>(vibrato) * seconds))), elasticity(elasticity) {}

  float At(float t) const {
    const float wave = std::sin(t * swings * std::numbers::pi_v<float>);
    // Full strength up to the first crest at t = 0.5 / swings, then a straight fall to 0 at the
    // end. With 5 swings the crest is at 0.1, and at t = 0.5 the factor is 0.5 / 0.9, about 0.56.
    const float dying = std::min(1.f, (1 - t) / (1 - 0.5f / swings));
    // Elasticity scales only the swings to the far side of rest; at 0 the node never passes it.
    return wave * dying * (wave < 0 ? elasticity : 1);
  }

  float swings;
  float elasticity;
};

Tween Punch(Owner owner, const Ref<Node>& node, Getter get, Setter set, Vec2 by, float seconds, Swing swing) {
  const auto begin = [=, target = node.Get()]() -> Apply {
    return [=, rest = (target->*get)()](float t) { (target->*set)(rest + by * swing.At(t)); };
  };
  // At shapes the motion by itself and needs t to be the plain share of time; an eased t would
  // bend the wave.
  return Make(std::move(owner), node, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(Owner owner, Ref<Node> node, Vec2 to, float seconds) {
  // Getter and setter must belong to the same property, here and below, as the start read through
  // one is written back through the other.
  return Both(std::move(owner), node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween MoveLocal(Owner owner, Ref<Node> node, Vec2 to, float seconds) {
  return Both(std::move(owner), node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween MoveLocalX(Owner owner, Ref<Node> node, float to, float seconds) {
  return OneAxis(std::move(owner), node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec2::x, to,
                 seconds);
}

Tween MoveLocalY(Owner owner, Ref<Node> node, float to, float seconds) {
  return OneAxis(std::move(owner), node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec2::y, to,
                 seconds);
}

Tween MoveAnchored(Owner owner, Ref<Node> node, Vec2 to, float seconds) {
  return Both(std::move(owner), node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween Resize(Owner owner, Ref<Node> node, Vec2 sizeDelta, float seconds) {
  return Both(std::move(owner), node, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, seconds);
}

Tween Scale(Owner owner, Ref<Node> node, Vec2 to, float seconds) {
  return Both(std::move(owner), node, &Node::Scale, &Node::SetScale, to, seconds);
}

Tween Scale(Owner owner, Ref<Node> node, float to, float seconds) {
  return Scale(std::move(owner), std::move(node), {to, to}, seconds);
}

Tween ScaleX(Owner owner, Ref<Node> node, float to, float seconds) {
  return OneAxis(std::move(owner), node, &Node::Scale, &Node::SetScale, &Vec2::x, to, seconds);
}

Tween ScaleY(Owner owner, Ref<Node> node, float to, float seconds) {
  return OneAxis(std::move(owner), node, &Node::Scale, &Node::SetScale, &Vec2::y, to, seconds);
}

Tween Rotate(Owner owner, Ref<Node> node, float degrees, float seconds, Turn turn) {
  return Make(std::move(owner), node, seconds, [=, target = node.Get()]() -> Apply {
    const float now = target->Rotation();
    // Shortest restates the present angle within half a turn of the goal: from 350 to 10 the
    // remainder of -340 is 20, so it runs from -10 up to 10. Otherwise the start is only brought
    // into 0 to 360, so 350 runs down to 10, and -90 starts as 270.
    const float from = turn == Turn::Shortest ? degrees - std::remainder(degrees - now, 360.f)
                                              : now - 360 * std::floor(now / 360);
    return [=](float t) { target->SetRotation(Lerp(from, degrees, t)); };
  });
}

Tween PunchRotation(Owner owner, Ref<Node> node, float degrees, float seconds, int vibrato,
                    float elasticity) {
  // Does what Punch does, written out because rotation is a single number and Punch works on Vec2
  // properties.
  const auto begin = [=, target = node.Get(), swing = Swing(seconds, vibrato, elasticity)]() -> Apply {
    return [=, rest = target->Rotation()](float t) { target->SetRotation(rest + degrees * swing.At(t)); };
  };
  return Make(std::move(owner), node, seconds, begin).SetEase(Ease::Linear);
}

Tween PunchScale(Owner owner, Ref<Node> node, Vec2 by, float seconds, int vibrato, float elasticity) {
  return Punch(std::move(owner), node, &Node::Scale, &Node::SetScale, by, seconds,
               {seconds, vibrato, elasticity});
}

Tween PunchPosition(Owner owner, Ref<Node> node, Vec2 by, float seconds, int vibrato, float elasticity) {
  return Punch(std::move(owner), node, &Node::LocalPosition, &Node::SetLocalPosition, by, seconds,
               {seconds, vibrato, elasticity});
}

}  // namespace kelvor::tween
