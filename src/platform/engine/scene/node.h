// Node: a scene object. It owns its children and components and has a rectangle anchored in its parent's.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/engine/values/geometry.h"

namespace kelvor {

// Builds an object: its name, size, children and components. Scenes are built the same way.
using Template = std::function<void(Node&)>;

// Places in a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

class Node final : public Tracked {
 public:
  ~Node();

  const std::string& Name() const { return name_; }
  Node& SetName(std::string name);

  // The tree. Later children are drawn over earlier ones.

  Node* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& ChildAt(int index) const { return *children_.at(index); }
  // The first descendant of that name, depth first.
  Node* Find(std::string_view name) const;
  bool IsWithin(const Node& ancestor) const;
  // A new last child: 100 × 100, in the centre.
  Node& AddChild(std::string name);
  // A new last child made by a template. Its components wake together, once it is built.
  Node& Instantiate(const Template& build);
  // Becomes the last child of `parent` and, unless told otherwise, stays where it is on the screen.
  void SetParent(Node& parent, bool keepOnScreen = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront() { SetSiblingIndex(parent_->ChildCount() - 1); }

  // Life.

  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  Node& SetActive(bool active);
  // At the frame's end, or at once.
  void Destroy();
  void DestroyImmediate();
  void DestroyChildrenImmediate();

  // Components. One added to an active object wakes inside the call.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component);
    return *component;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // Throws where there is none.
  template <class T>
  T& Require() const {
    return *Ref<T>(Get<T>());
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  // These two look at this object first.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
    return found;
  }
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The rectangle, in the parent's canvas units. The anchors are fractions of the parent's rectangle; the
  // size is the distance between them plus SizeDelta; the pivot lies at AnchoredPosition from them.

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  Vec2 Scale() const { return scale_; }
  float Rotation() const { return rotation_; }
  Node& SetAnchors(Vec2 min, Vec2 max);
  Node& SetPivot(Vec2 pivot) { return Change(pivot_, pivot); }
  Node& SetAnchoredPosition(Vec2 position) { return Change(anchoredPosition_, position); }
  Node& SetSizeDelta(Vec2 size) { return Change(sizeDelta_, size); }
  Node& SetScale(Vec2 scale) { return Change(scale_, scale); }
  Node& SetScale(float scale) { return SetScale({scale, scale}); }
  Node& SetRotation(float degrees);

  // Short forms for builders: parent.AddChild("title").Anchored(Anchor::Top).At(0, -90).Sized(600, 80).
  Node& Anchored(Vec2 anchor) { return SetAnchors(anchor, anchor); }
  Node& At(float x, float y) { return SetAnchoredPosition({x, y}); }
  Node& Sized(float width, float height) { return SetSizeDelta({width, height}); }
  // Fills the parent, less a margin.
  Node& Stretched(float margin = 0) { return Stretched(margin, margin, margin, margin); }
  Node& Stretched(float left, float top, float right, float bottom);

  // Its own rectangle, around its pivot and before scaling.
  const Rect& LocalRect() const { return Placed().rect; }
  Vec2 Size() const { return LocalRect().Size(); }
  // From the parent's pivot to its own.
  Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition_; }
  Node& SetLocalPosition(Vec2 position) { return SetAnchoredPosition(position - AnchorPoint()); }
  // Its pivot on the screen, in world units.
  Vec2 Position() const;
  Node& SetPosition(Vec2 world);
  // The same in canvas units.
  Vec2 CanvasPosition() const { return ToCanvas().origin; }
  Node& SetCanvasPosition(Vec2 point);
  const Affine& ToCanvas() const { return Placed().toCanvas; }
  Rect CanvasBounds() const { return ToCanvas().Bounds(LocalRect()); }
  // Whether a point in world units lies in its rectangle.
  bool Contains(Vec2 world) const;

 private:
  friend class Component;
  friend class Scenes;

  struct Placement {
    Rect rect;
    Affine toCanvas;
  };

  explicit Node(std::string name) : name_(std::move(name)) {}

  void Adopt(Component* component);
  void Release(Component& component);
  std::unique_ptr<Node> Detach();
  void Build(const Template& build);
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& affected);
  void MarkDying(std::vector<Ref<Component>>& affected);
  void ExpireTree();

  Node& Change(Vec2& field, Vec2 value);
  void Invalidate();
  Vec2 AnchorPoint() const;
  const Placement& Placed() const {
    if (stale_) Place();
    return placement_;
  }
  void Place() const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool activeInHierarchy_ = false;
  bool building_ = false;
  bool dying_ = false;
  mutable bool stale_ = true;
  mutable Placement placement_;

  Vec2 anchorMin_ = Anchor::Centre;
  Vec2 anchorMax_ = Anchor::Centre;
  Vec2 pivot_ = Anchor::Centre;
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  std::string name_;
};

}  // namespace kelvor
