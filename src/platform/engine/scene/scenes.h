// The scenes the app knows and those that are loaded, side by side. Reached as Use<Scenes>().
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/event.h"
#include "platform/engine/scene/node.h"

namespace kelvor {

// A load or unload under way. It is carried out at the start of the next frame.
class SceneOperation {
 public:
  bool IsDone() const { return *done_; }
  float Progress() const { return *done_ ? 1.f : 0.f; }

 private:
  friend class Scenes;
  std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

class Scenes : public Service, public Tracked {
 public:
  Scenes();

  // `build` is given the scene's root: an object of the scene's name that covers the canvas.
  void Register(std::string name, Template build);

  // With the scene's name, just before Unload takes a loaded scene away.
  Event<const std::string&> OnUnloading;

  // An unknown name, or one that is not loaded, logs an error and the operation ends all the same.
  SceneOperation Load(std::string name);
  SceneOperation Unload(std::string name);
  // Builds and wakes a scene inside the call.
  Node& Open(std::string name, const Template& build);

  // In loading order, which is also the drawing order.
  std::vector<std::string> LoadedNames() const;
  const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
  Node* FindRoot(std::string_view name) const;

  // Moves an object into the first scene, which is never unloaded.
  void KeepAcrossScenes(Node& node);

 private:
  friend class Engine;

  void Pump() override;
  SceneOperation Queue(Action work);
  void Close(Node& root);
  void CloseAll();

  std::map<std::string, Template> builders_;
  std::vector<std::unique_ptr<Node>> roots_;
  std::vector<std::pair<Action, SceneOperation>> pending_;
};

}  // namespace kelvor
