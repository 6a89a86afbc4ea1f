// The rectangles of scene objects: worked out when first asked for, and kept until something moves.
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/engine/host/screen.h"
#include "platform/engine/scene/node.h"

namespace kelvor {

Node& Node::SetAnchors(Vec2 min, Vec2 max) { return Change(anchorMin_, min).Change(anchorMax_, max); }

Node& Node::SetRotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) Invalidate();
  return *this;
}

Node& Node::Stretched(float left, float top, float right, float bottom) {
  SetAnchors({0, 0}, {1, 1}).Sized(-left - right, -top - bottom);
  // Offsets the pivot so that each margin lands on its own side. In a parent of 1000 × 800,
  // margins of 10, 20, 30 and 40 give a SizeDelta of (-40, -60) and, with a centred pivot, a
  // position of (-10, 10): the object spans 10 to 970 across and 40 to 780 upwards.
  return SetAnchoredPosition(Vec2{left, bottom} + sizeDelta_ * pivot_);
}

Vec2 Node::Position() const { return CanvasPosition() / kCanvasUnitsPerWorldUnit; }

Node& Node::SetPosition(Vec2 world) { return SetCanvasPosition(world * kCanvasUnitsPerWorldUnit); }

Node& Node::SetCanvasPosition(Vec2 point) {
  return SetLocalPosition(parent_ ? parent_->ToCanvas().Unapply(point) : point);
}

bool Node::Contains(Vec2 world) const {
  // An object scaled to nothing has no inverse transform and contains no point.
  return ToCanvas().Determinant() != 0 &&
         LocalRect().Contains(ToCanvas().Unapply(world * kCanvasUnitsPerWorldUnit));
}

void Node::SetParent(Node& parent, bool keepOnScreen) {
  // A root stays with its scene, and an object put under its own descendant would form a loop.
  if (!parent_ || parent.IsWithin(*this) || dying_ || parent.dying_) {
    throw std::logic_error("The object \"" + name_ + "\" cannot be put under \"" + parent.name_ + "\"");
  }
  // A copy, since the cached placement is overwritten once the object has moved.
  const Affine before = ToCanvas();
  const Vec2 size = Size();
  std::unique_ptr<Node> self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  Invalidate();

  const Affine& outer = parent.ToCanvas();
  if (keepOnScreen && outer.Determinant() != 0) {
    // Expresses the old axes in the new parent's space. Unapply takes points, so the origin is
    // added first; the factor of 1000 is divided out again and lessens the rounding lost against a
    // large origin.
    const Vec2 xAxis = outer.Unapply(outer.origin + before.xAxis * 1000) / 1000;
    const Vec2 yAxis = outer.Unapply(outer.origin + before.yAxis * 1000) / 1000;
    // A mirrored object has a negative determinant, which is kept as a negative vertical scale.
    SetScale({xAxis.Length(), std::copysign(yAxis.Length(), Affine{xAxis, yAxis}.Determinant())});
    SetRotation(std::atan2(xAxis.y, xAxis.x) * 180 / std::numbers::pi_v<float>);
    // Stretched anchors already contribute the parent's size: a width of 300 under a parent of
    // 1000 with anchors 0 and 1 needs a delta of -700.
    SetSizeDelta(size - parent.Size() * (anchorMax_ - anchorMin_));
    SetCanvasPosition(before.origin);
  }
  RefreshActivity();
}

Node& Node::Change(Vec2& field, Vec2 value) {
  if (std::exchange(field, value) != value) Invalidate();
  return *this;
}

// A stale object's descendants are all stale, so the walk can stop at one.
void Node::Invalidate() {
  // Relies on Place, which brings the ancestors up to date before the object itself.
  if (std::exchange(stale_, true)) return;
  for (const auto& child : children_) child->Invalidate();
}

Vec2 Node::AnchorPoint() const {
  return parent_ ? parent_->LocalRect().At(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) : Vec2{};
}

void Node::Place() const {
  const Vec2 size = sizeDelta_ + (parent_ ? parent_->Size() * (anchorMax_ - anchorMin_) : Vec2{});
  const Affine local = Affine::From(LocalPosition(), rotation_, scale_);
  // The pivot is the local origin: a size of 200 × 100 with pivot (0.5, 0) spans (-100, 0) to
  // (100, 100).
  placement_.rect = {-size * pivot_, size - size * pivot_};
  placement_.toCanvas = parent_ ? parent_->ToCanvas() * local : local;
  stale_ = false;
}

}  // namespace kelvor
