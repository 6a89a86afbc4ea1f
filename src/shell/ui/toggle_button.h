// ToggleButton: an on/off switch that shows one of two objects and tells one listener when the player flips
// it.
#pragma once

#include "platform/engine/scene/node.h"

namespace kelvor::DurvKit::UI {

class ToggleButton : public Component {
 public:
  Ref<Node> m_OffState;
  Ref<Node> m_OnState;
  bool value = false;

  // Tells nobody.
  void SetValue(bool _val);
  // The player's flip; the scene binds it to the switch's button.
  void OnToggleClicked();
  // Replaces the earlier listener.
  void AddEventListener(Owner owner, Action _action) {
    updateEvent.Set(std::move(owner), std::move(_action));
  }

 private:
  Event<> updateEvent;
};

}  // namespace kelvor::DurvKit::UI
