// Slider: a value within a range, shown as a bar, which the player can set unless it only shows progress.
#pragma once

#include "platform/ui/pointer_target.h"

namespace kelvor {

class Slider : public PointerTarget {
 public:
  // Both optional. The fill's right anchor and the handle's anchor follow the value.
  Ref<Node> fill;
  Ref<Node> handle;
  bool interactable = true;
  Event<float> OnValueChanged;
  Event<> OnReleased;

  float Value() const { return value_; }
  void SetValue(float value);
  // From 0 to 1 unless set. Throws std::invalid_argument for an empty range.
  void SetRange(float min, float max);

 private:
  void OnEnable() override { Show(); }
  bool TakesDrags() const override { return interactable; }
  void Pressed(PointerData data) override { Dragged(data); }
  void Released(PointerData) override;
  void Dragged(PointerData data) override;
  void Show();

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
};

}  // namespace kelvor
