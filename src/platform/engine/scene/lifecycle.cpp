/*
 * Works through the lists that components are queued on during a frame. RunStarts moves a
 * component from the starting list to the stepping and updating lists, so OnStart comes before its
 * first step or update.
 */
#include "platform/engine/scene/lifecycle.h"

namespace kelvor {

void Lifecycle::RunStarts() {
  // By index, since a start can wake further components.
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Component* component = starting_[i].Get();
    // One disabled before its turn is skipped with started_ still false, so enabling it queues it
    // again. A duplicate entry finds started_ true.
    if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
    stepping_.emplace_back(component);
    updating_.emplace_back(component);
    Guarded([&] { component->OnStart(); });
  }
  starting_.clear();
}

void Lifecycle::RunFixedStep() { Run(stepping_, &Component::OnFixedStep, &Component::wantsFixedSteps_); }

void Lifecycle::RunUpdates() { Run(updating_, &Component::OnUpdate, &Component::wantsUpdates_); }

void Lifecycle::Run(std::vector<Ref<Component>>& list, void (Component::*callback)(),
                    bool Component::*wanted) {
  for (const Ref<Component>& entry : list) {
    Component* component = entry.Get();
    if (component && component->running_) Guarded([&] { (component->*callback)(); });
  }
  // Drops the destroyed and those whose default callback cleared the flag; disabled ones stay
  // listed.
  std::erase_if(list, [&](const Ref<Component>& entry) { return !entry || !(entry.Get()->*wanted); });
}

void Lifecycle::RunDestruction() {
  // OnDestroy may doom more objects, so this repeats until both lists stay empty.
  while (!doomedComponents_.empty() || !doomedNodes_.empty()) {
    for (const auto& component : std::exchange(doomedComponents_, {})) {
      if (component) component->DestroyImmediate();
    }
    for (const auto& node : std::exchange(doomedNodes_, {})) {
      if (node) node->DestroyImmediate();
    }
  }
  graveyard_.clear();
}

}  // namespace kelvor
