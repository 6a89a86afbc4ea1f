// SceneTransition: a plain fade over the screen, simpler than the loading screen. No shipped scene has one.
#pragma once

#include "platform/ui/image.h"

namespace kelvor::DurvKit::SceneManagementSystem {

class SceneTransition : public Component {
 public:
  float m_TransitionInDuration = 0.25f;
  float m_TransitionOutDuration = 0.25f;
  Ref<Canvas> m_SceneTransitionCanvas;
  Ref<Image> m_SceneTransitionImage;

  // Both answer the length of the fade.
  float TransitIn();
  float TransitOut();

 private:
  void OnStart() override;
  void ShowCanvas(bool show) { m_SceneTransitionCanvas->node().SetActive(show); }
};

}  // namespace kelvor::DurvKit::SceneManagementSystem
