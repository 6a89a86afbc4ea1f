// Stage: the loaded scenes as the player meets them, in drawing order. Reached as Use<Stage>().
#pragma once

#include <vector>

#include "platform/engine/core/service.h"
#include "platform/graphics/draw_list.h"
#include "platform/ui/visual.h"

namespace kelvor {

class PointerTarget;

class Stage : public AppState {
 public:
  // The picture of the scenes as they are now. Valid until the next call.
  const DrawList& Draw();

  struct Hit {
    Ref<PointerTarget> target;
    bool interactable = false;
  };
  // The topmost pointer target at a point of the canvas.
  Hit HitTest(Vec2 point);

  // The objects that are active, on the canvas and not faded or scaled to nothing, back to front; with
  // `wanted`, only those that it picks.
  std::vector<Ref<Node>> ShownObjects(const std::function<bool(const Node&)>& wanted = {});
  // The active objects that `wanted` picks, back to front, also those faded or scaled to nothing.
  std::vector<Ref<Node>> InDrawingOrder(const std::function<bool(const Node&)>& wanted);

  Ripple ripple;

 private:
  struct Entry {
    Node* node;
    DrawState state;
  };

  // Lists, in drawing order, the objects that have a component in one of `roles`; with none, all objects.
  // Only those that show, unless `hidden`.
  void Collect(unsigned roles, bool hidden = false);
  void Collect(Node& node, DrawState state, unsigned roles);

  std::vector<Entry> entries_;
  DrawList list_;
  bool hidden_ = false;
};

}  // namespace kelvor
