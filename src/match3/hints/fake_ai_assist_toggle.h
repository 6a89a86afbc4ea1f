// FakeAiAssistToggle: a picture of the assist switch that turns from on to off, to end the tutorial.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/node.h"

namespace kelvor::KelvorMatch3 {

class FakeAiAssistToggle : public Component, public SingleInstance<FakeAiAssistToggle> {
 public:
  Ref<Node> on;
  Ref<Node> off;

  void Show(Action finishCallback);

 private:
  void OnWake() override;
  void SetVal(bool isOff);
};

}  // namespace kelvor::KelvorMatch3
