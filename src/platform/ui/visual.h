// The components that decide what is drawn where: the bases, and those that act on a whole branch.
#pragma once

#include "platform/engine/scene/node.h"
#include "platform/engine/values/color.h"
#include "platform/tween/tween.h"

namespace kelvor {

class Painter;

// Back to front. Within a layer the order decides, then the scene, then the place in the tree.
enum class SortingLayer {
  Default,
  KelvorMatch3_Overlay,
  M3Layer,
  Drag,
  Notice,
  Popup,
  Dialog,
  Loading,
  Advertisement,
  Toast
};

// What an object takes over from its ancestors.
struct DrawState {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  float alpha = 1;
  Rect clip;
  bool takesPointer = true;
  bool interactable = true;
};

class Visual : public Component {
 public:
  enum Role : unsigned char { kAffects = 1, kPaints = 2, kTakesPointer = 4 };

  bool Has(Role role) const { return roles_ & role; }
  // Changes the state of its own object and that one's descendants.
  virtual void Affect(DrawState&) const {}

 protected:
  explicit Visual(unsigned roles) : roles_(static_cast<unsigned char>(roles)) { MarkVisual(); }

 private:
  unsigned char roles_;
};

// Something drawn in its object's rectangle. Graphics never take the pointer; see PointerTarget.
class Graphic : public Visual {
 public:
  Color color = kWhite;

  virtual void Paint(Painter& painter) const = 0;

 protected:
  Graphic() : Visual(kPaints) {}
};

// Draws its branch on another layer or in another order, and free of any clipping above it.
class Canvas : public Visual {
 public:
  explicit Canvas(SortingLayer layer = SortingLayer::Default, int order = 0)
      : Visual(kAffects), layer(layer), order(order) {}

  SortingLayer layer;
  int order;

  void Affect(DrawState& state) const override;
};

// Fades a branch, or takes it out of the pointer's reach. A faded branch still takes the pointer.
class CanvasGroup : public Visual {
 public:
  CanvasGroup() : Visual(kAffects) {}

  float alpha = 1;
  // While false, presses pass through the branch.
  bool blocksPointer = true;
  // While false, the branch's controls take presses and ignore them.
  bool interactable = true;

  void Affect(DrawState& state) const override;
};

// Cuts its branch off at its own rectangle.
class ClipRect : public Visual {
 public:
  ClipRect() : Visual(kAffects) {}

  void Affect(DrawState& state) const override;
};

namespace tween {

Tween Fade(Owner owner, Ref<CanvasGroup> group, float alpha, float seconds);
Tween Fade(Owner owner, Ref<Graphic> graphic, float alpha, float seconds);
Tween Tint(Owner owner, Ref<Graphic> graphic, Color color, float seconds);

}  // namespace tween
}  // namespace kelvor
