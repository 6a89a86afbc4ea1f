// The tree and the life of scene objects. Their rectangles are in node_layout.cpp.
#include "platform/engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/scene/lifecycle.h"

namespace kelvor {

Node::~Node() = default;

Node& Node::SetName(std::string name) {
  name_ = std::move(name);
  return *this;
}

// Each child's whole subtree is searched before the next child, so a grandchild under the first
// child wins over a second child of the same name.
Node* Node::Find(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Node* found = child->Find(name)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node& Node::AddChild(std::string name) {
  Node& child = *children_.emplace_back(new Node(std::move(name)));
  child.parent_ = this;
  // The flags can be copied without callbacks, as the new child has no components yet. Under a
  // dying parent it is dying too, so nothing added to it wakes.
  child.activeInHierarchy_ = activeInHierarchy_;
  child.dying_ = dying_;
  return child;
}

Node& Node::Instantiate(const Template& build) {
  Node& copy = AddChild("object");
  try {
    copy.Build(build);
  } catch (...) {
    // Nothing in the half-built copy has woken, so its components go without an OnDestroy.
    copy.DestroyImmediate();
    throw;
  }
  return copy;
}

// While building_ is set the object counts as inactive, so components added by the template stay
// asleep. The refresh at the end wakes them, unless an ancestor is inactive or still being built;
// then they wait for that one.
void Node::Build(const Template& build) {
  building_ = true;
  activeInHierarchy_ = false;
  build(*this);
  building_ = false;
  RefreshActivity();
}

// Needs a parent. Ownership passes to the caller, and the activity flags stay as they were.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
  // Rotating shifts only the siblings in between. In A B C D, moving A to 2 gives B C A D, and
  // moving D to 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

Node& Node::SetActive(bool active) {
  if (std::exchange(active_, active) != active) RefreshActivity();
  return *this;
}

// Every flag is right before the first callback runs, and the callbacks come in building order.
void Node::RefreshActivity() {
  // Refs rather than pointers, since a callback may destroy components later in the list.
  std::vector<Ref<Component>> affected;
  SpreadActivity(affected);
  std::ranges::sort(affected, {}, [](const Ref<Component>& component) { return component->buildOrder_; });
  for (const Ref<Component>& component : affected) {
    if (component) component->Reconcile();
  }
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
  const bool active = active_ && !building_ && !dying_ && (!parent_ || parent_->activeInHierarchy_);
  // Descendants depend on what lies above only through this flag, so where it is unchanged the
  // walk can stop.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) {
    if (component->IsAlive()) affected.emplace_back(component.get());
  }
  for (const auto& child : children_) child->SpreadActivity(affected);
}

void Node::Destroy() { Use<Lifecycle>().DestroyLater(*this); }

// The whole tree is marked first, then every component gets its last callbacks, and only then do
// Refs expire. An OnDestroy can thus still reach other objects of the tree. A root has no parent
// to be detached from; Scenes::Close buries it.
void Node::DestroyImmediate() {
  if (dying_) return;
  std::vector<Ref<Component>> affected;
  MarkDying(affected);
  for (const Ref<Component>& component : affected) {
    if (component) component->BeginDestruction();
  }
  ExpireTree();
  if (parent_) Use<Lifecycle>().Bury(Detach());
}

void Node::DestroyChildrenImmediate() {
  // Listed first, because each destruction takes a child out of children_.
  std::vector<Ref<Node>> children;
  for (const auto& child : children_) children.emplace_back(child.get());
  for (const Ref<Node>& child : children) {
    if (child) child->DestroyImmediate();
  }
}

// Unlike SpreadActivity, this also collects from inactive objects: their components may have woken
// earlier and are then due an OnDestroy.
void Node::MarkDying(std::vector<Ref<Component>>& affected) {
  dying_ = true;
  activeInHierarchy_ = false;
  for (const auto& component : components_) affected.emplace_back(component.get());
  for (const auto& child : children_) child->MarkDying(affected);
}

void Node::ExpireTree() {
  for (const auto& component : components_) component->EndDestruction();
  for (const auto& child : children_) child->ExpireTree();
  Expire(name_);
}

void Node::Adopt(Component* component) {
  components_.emplace_back(component);
  // Reconcile reads the object through node_, so this must be set before it.
  component->node_ = this;
  component->buildOrder_ = Use<Lifecycle>().NextBuildOrder();
  component->Reconcile();
}

void Node::Release(Component& component) {
  const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
  // Only an empty slot is left behind for the erase below, so the component's memory outlasts its
  // place in the list.
  Use<Lifecycle>().Bury(std::move(*place));
  components_.erase(place);
}

}  // namespace kelvor
