// RulesPanel: a how-to-play panel that animates in and out.
#pragma once

#include "platform/engine/scene/node.h"
#include "platform/ui/back_key_route.h"
#include "platform/ui/effects/animator.h"

namespace kelvor {

class RulesPanel : public Component {
 public:
  Ref<Animator> anim;
  // What the back key does while the panel is open: where the scene leaves it empty, what the panel's own
  // buttons do.
  Action onBackKey;

  void ShowPanel() {
    node().SetActive(true);
    shown_ = true;
    anim->SetTrigger("Forward");
  }
  void HidePanel() {
    shown_ = false;
    anim->SetTrigger("Backward");
  }
  // The end of the closing animation.
  void HandleEvent() { node().SetActive(false); }

 private:
  void OnWake() override {
    Use<BackKeyRoute>().Add(*this,
                            {[this] { return shown_; }, [this] { onBackKey ? onBackKey() : HidePanel(); }});
  }

  bool shown_ = false;
};

}  // namespace kelvor
