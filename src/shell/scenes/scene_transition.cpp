/*
 * Fades an image between almost clear and opaque. The canvas is switched on before either fade and
 * off when the fade-out completes, and it starts hidden with the image already at the resting
 * alpha.
 */
#include "shell/scenes/scene_transition.h"

namespace kelvor::DurvKit::SceneManagementSystem {
namespace {

constexpr float kRestingAlpha = 0.01f;

}  // namespace

void SceneTransition::OnStart() {
  m_SceneTransitionImage->color.a = kRestingAlpha;
  ShowCanvas(false);
}

float SceneTransition::TransitIn() {
  ShowCanvas(true);
  tween::Fade(this, m_SceneTransitionImage, 1, m_TransitionInDuration);
  return m_TransitionInDuration;
}

float SceneTransition::TransitOut() {
  ShowCanvas(true);
  tween::Fade(this, m_SceneTransitionImage, kRestingAlpha, m_TransitionOutDuration).OnComplete([this] {
    ShowCanvas(false);
  });
  return m_TransitionOutDuration;
}

}  // namespace kelvor::DurvKit::SceneManagementSystem
