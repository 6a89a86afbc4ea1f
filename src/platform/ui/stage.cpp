/*
 * Flattens the scene trees into a list of objects with the state each inherits, and answers
 * drawing, hit tests and searches from it. Every query begins with Collect, which refills the
 * shared list for the roles it needs. The entries hold plain node pointers and are read only
 * within the query that collected them. Drawing reads the list from back to front, the hit test
 * from front to back.
 */
#include "platform/ui/stage.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/host/screen.h"
#include "platform/engine/scene/scenes.h"
#include "platform/ui/effects/gradient.h"
#include "platform/ui/painter.h"
#include "platform/ui/pointer_target.h"

namespace kelvor {
namespace {

constexpr float kInvisibleAlpha = 0.004f;
// Compared with the determinant, so an object squashed flat along one axis counts as well as one
// shrunk in both.
constexpr float kInvisibleArea = 1e-6f;

template <class Function>
void EachVisual(const Node& node, Function function) {
  for (const auto& component : node.Components()) {
    if (component->IsVisual() && component->IsEnabled()) function(static_cast<Visual&>(*component));
  }
}

}  // namespace

void Stage::Collect(unsigned roles, bool hidden) {
  entries_.clear();
  hidden_ = hidden;
  const DrawState top{.clip = Use<Screen>().CanvasRect()};
  for (const auto& root : Use<Scenes>().Roots()) Collect(*root, top, roles);
  const auto depth = [](const Entry& entry) { return std::pair(entry.state.layer, entry.state.order); };
  // The sort must be stable: objects of equal layer and order keep their tree order. It is skipped
  // when the list is already in order.
  if (!std::ranges::is_sorted(entries_, {}, depth)) std::ranges::stable_sort(entries_, {}, depth);
}

// The state comes by value, so what a node's components change reaches its descendants but not its
// siblings. Returning early drops the whole subtree.
void Stage::Collect(Node& node, DrawState state, unsigned roles) {
  if (!node.IsActiveInHierarchy() || (!hidden_ && std::abs(node.ToCanvas().Determinant()) < kInvisibleArea))
    return;
  bool wanted = roles == 0;
  EachVisual(node, [&](const Visual& visual) {
    if (visual.Has(Visual::kAffects)) visual.Affect(state);
    wanted |= visual.Has(static_cast<Visual::Role>(roles));
  });
  // Tested after the components have had their effect. For pointer targets alpha does not count,
  // so a faded object can still take a press.
  if (roles == Visual::kTakesPointer ? !state.takesPointer : !hidden_ && state.alpha < kInvisibleAlpha)
    return;
  // Parents go in before their children and are therefore drawn behind them.
  if (wanted) entries_.push_back({&node, state});
  for (int i = 0; i < node.ChildCount(); ++i) Collect(node.ChildAt(i), state, roles);
}

const DrawList& Stage::Draw() {
  list_.canvasSize = Use<Screen>().CanvasSize();
  list_.ripple = ripple;
  list_.vertices.clear();
  list_.commands.clear();
  Collect(Visual::kPaints);
  for (const auto& [node, state] : entries_) {
    // A listed object has something that paints, so with a single component there is no gradient
    // to look up.
    const Gradient* gradient = node->Components().size() > 1 ? node->Get<Gradient>() : nullptr;
    Painter painter(list_, *node, state, gradient && gradient->IsEnabled() ? gradient : nullptr);
    EachVisual(*node, [&](const Visual& visual) {
      if (!visual.Has(Visual::kPaints)) return;
      const auto& graphic = static_cast<const Graphic&>(visual);
      if (graphic.color.a >= kInvisibleAlpha) Guarded([&] { graphic.Paint(painter); });
    });
  }
  return list_;
}

Stage::Hit Stage::HitTest(Vec2 point) {
  Collect(Visual::kTakesPointer);
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    // The clip is in canvas units, while the node is asked in world units.
    if (!entry->state.clip.Contains(point) || !entry->node->Contains(point / kCanvasUnitsPerWorldUnit))
      continue;
    // A target that is not interactable is still returned, so it shields what lies under it. If
    // the object has several targets, the last one is reported.
    Hit hit{nullptr, entry->state.interactable};
    EachVisual(*entry->node, [&](Visual& visual) {
      if (visual.Has(Visual::kTakesPointer)) hit.target = static_cast<PointerTarget*>(&visual);
    });
    return hit;
  }
  return {};
}

std::vector<Ref<Node>> Stage::ShownObjects(const std::function<bool(const Node&)>& wanted) {
  Collect(0);
  std::vector<Ref<Node>> shown;
  for (const auto& [node, state] : entries_) {
    if (wanted && !wanted(*node)) continue;
    const Graphic* graphic = node->Get<Graphic>();
    // An object whose own colour is clear still counts as shown if it takes the pointer.
    const bool faded = graphic && graphic->color.a < kInvisibleAlpha && !node->Get<PointerTarget>();
    const Rect bounds = node->CanvasBounds();
    if (!faded && bounds.Size() != Vec2{} && state.clip.Overlaps(bounds)) shown.emplace_back(node);
  }
  return shown;
}

std::vector<Ref<Node>> Stage::InDrawingOrder(const std::function<bool(const Node&)>& wanted) {
  Collect(0, true);
  std::vector<Ref<Node>> found;
  for (const Entry& entry : entries_) {
    // `wanted` is called without a check here, so unlike in ShownObjects it must hold a function.
    if (wanted(*entry.node)) found.emplace_back(entry.node);
  }
  return found;
}

}  // namespace kelvor
