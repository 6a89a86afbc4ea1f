// The lists behind the frame's starts, steps, updates and destruction. Private to the engine.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/node.h"

namespace kelvor {

class Lifecycle {
 public:
  std::uint64_t NextBuildOrder() { return ++built_; }
  void StartLater(Component& component) { starting_.emplace_back(component); }
  void DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }
  void DestroyLater(Node& node) { doomedNodes_.emplace_back(node); }
  // Keeps the memory of something destroyed until the frame's end, as its code may still be running.
  void Bury(std::shared_ptr<void> remains) { graveyard_.push_back(std::move(remains)); }

  void RunStarts();
  void RunFixedStep();
  void RunUpdates();
  void RunDestruction();

 private:
  static void Run(std::vector<Ref<Component>>& list, void (Component::*callback)(), bool Component::*wanted);

  std::uint64_t built_ = 0;
  std::vector<Ref<Component>> starting_;
  std::vector<Ref<Component>> stepping_;
  std::vector<Ref<Component>> updating_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<Ref<Node>> doomedNodes_;
  std::vector<std::shared_ptr<void>> graveyard_;
};

}  // namespace kelvor
