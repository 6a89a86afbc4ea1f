// Moves its object between the pose it had at its start and a target pose. Both are relative to its parent.
#pragma once

#include "platform/engine/scene/component.h"
#include "platform/tween/tween.h"

namespace kelvor {

class SlideMenu : public Component {
 public:
  template <class Value>
  struct AnimationProperty {
    bool m_Enabled = true;
    Value m_Target{};
    float m_ShowDelay = 0;
    float m_ShowDuration = 0;
    float m_HideDelay = 0;
    float m_HideDuration = 0;
    Ease m_ShowEase = Ease::OutQuad;
    Ease m_HideEase = Ease::OutQuad;
  };

  AnimationProperty<Vec2> m_PositionAnimationProp;
  AnimationProperty<float> m_RotationAnimationProp;  // degrees
  AnimationProperty<Vec2> m_ScaleAnimationProp;

  // Each first completes a move under way. An instant hide also resets the channels that are not enabled.
  virtual void Show(bool _instant);
  virtual void Hide(bool _instant);

 protected:
  void OnStart() override;

 private:
  void Slide(bool showing);

  Vec2 initialPosition;
  float initialRotation = 0;
  Vec2 initialScale{1, 1};
  Tween showHideSequence;
};

}  // namespace kelvor
