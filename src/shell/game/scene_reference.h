// SceneReference: names a scene. An empty one means no scene.
#pragma once

#include <string>
#include <utility>

namespace kelvor {

class SceneReference {
 public:
  SceneReference() = default;
  SceneReference(const char* path) : m_ScenePath(path) {}
  explicit SceneReference(std::string path) : m_ScenePath(std::move(path)) {}

  const std::string& ScenePath() const { return m_ScenePath; }
  void SetScenePath(std::string path) { m_ScenePath = std::move(path); }

  operator const std::string&() const { return m_ScenePath; }
  explicit operator bool() const { return !m_ScenePath.empty(); }
  friend bool operator==(const SceneReference&, const SceneReference&) = default;

  // The path is all there is to store, so neither has anything to do.
  void OnBeforeSerialize() {}
  void OnAfterDeserialize() {}

 private:
  std::string m_ScenePath;
};

namespace DurvKit::Utility {
// Marks a field for an editor as one that holds a scene. It does nothing at run time.
struct SceneAttribute {};
}  // namespace DurvKit::Utility

}  // namespace kelvor
