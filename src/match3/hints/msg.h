// Msg: the message that closes the tutorial. It unfolds, stays a moment and folds away by itself.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/node.h"

namespace kelvor::KelvorMatch3 {

class Msg : public Component, public SingleInstance<Msg> {
 public:
  Ref<Node> rt;

  void Show(Action finishCallBack);

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override { node().SetActive(false); }
};

}  // namespace kelvor::KelvorMatch3
