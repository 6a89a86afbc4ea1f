// RulesPanel: a how-to-play panel that animates in and out.
#pragma once

#include "platform/engine/scene/node.h"
#include "platform/ui/effects/animator.h"

namespace kelvor {

class RulesPanel : public Component {
 public:
  Ref<Animator> anim;

  void ShowPanel() {
    node().SetActive(true);
    anim->SetTrigger("Forward");
  }
  void HidePanel() { anim->SetTrigger("Backward"); }
  // The end of the closing animation.
  void HandleEvent() { node().SetActive(false); }
};

}  // namespace kelvor
