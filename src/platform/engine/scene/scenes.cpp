/*
 * Keeps the roots of the loaded scenes and a queue of loads and unloads. Load and Unload only
 * queue their work; Pump carries it out in order and marks each operation done. Roots take the
 * canvas size when opened and again whenever the screen changes.
 */
#include "platform/engine/scene/scenes.h"

#include <algorithm>

#include "platform/engine/core/log.h"
#include "platform/engine/host/screen.h"
#include "platform/engine/scene/lifecycle.h"

namespace kelvor {

Scenes::Scenes() {
  Use<Screen>().OnChanged.Add(this, [this] {
    for (const auto& root : roots_) root->SetSizeDelta(Use<Screen>().CanvasSize());
  });
}

void Scenes::Register(std::string name, Template build) { builders_[std::move(name)] = std::move(build); }

SceneOperation Scenes::Load(std::string name) {
  return Queue([this, name = std::move(name)] {
    // Looked up when the work runs, so a scene may still be registered after its load was
    // requested. An unknown name is logged, and the operation still ends as done.
    const auto builder = builders_.find(name);
    if (builder == builders_.end()) return Log::Error("There is no scene \"{}\" to load", name);
    Open(name, builder->second);
  });
}

SceneOperation Scenes::Unload(std::string name) {
  return Queue([this, name = std::move(name)] {
    Node* root = FindRoot(name);
    if (!root) return Log::Error("There is no loaded scene \"{}\" to unload", name);
    // Raised before closing, while the scene's objects can still be reached.
    OnUnloading.Raise(name);
    Close(*root);
  });
}

Node& Scenes::Open(std::string name, const Template& build) {
  Node& root = *roots_.emplace_back(new Node(std::move(name)));
  root.SetSizeDelta(Use<Screen>().CanvasSize());
  root.Build(build);
  return root;
}

std::vector<std::string> Scenes::LoadedNames() const {
  std::vector<std::string> names;
  for (const auto& root : roots_) names.push_back(root->Name());
  return names;
}

Node* Scenes::FindRoot(std::string_view name) const {
  // Where a name is loaded twice, the earlier root is found.
  const auto found = std::ranges::find(roots_, name, &Node::Name);
  return found == roots_.end() ? nullptr : found->get();
}

void Scenes::KeepAcrossScenes(Node& node) {
  // The first root is the home of kept objects, so one must be open.
  if (!node.IsWithin(*roots_.front())) node.SetParent(*roots_.front());
}

void Scenes::Pump() {
  // Work queued by these operations goes into a fresh list and waits for the next Pump.
  for (const auto& [work, operation] : std::exchange(pending_, {})) {
    Guarded(work);
    *operation.done_ = true;
  }
}

SceneOperation Scenes::Queue(Action work) {
  return pending_.emplace_back(std::move(work), SceneOperation()).second;
}

void Scenes::Close(Node& root) {
  root.DestroyImmediate();
  const auto place = std::ranges::find(roots_, &root, &std::unique_ptr<Node>::get);
  // A root has no parent, so Node::DestroyImmediate leaves burying it to this.
  Use<Lifecycle>().Bury(std::move(*place));
  roots_.erase(place);
}

// Waiting operations are dropped without being marked done. The newest root closes first, so kept
// objects under the first root go last.
void Scenes::CloseAll() {
  pending_.clear();
  while (!roots_.empty()) Close(*roots_.back());
}

}  // namespace kelvor
