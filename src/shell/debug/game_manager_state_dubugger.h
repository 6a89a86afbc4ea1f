// A development aid that writes the game manager's state into a text.
#pragma once

#include "platform/ui/text.h"

namespace kelvor::DurvKit::GameManagementSystem {

class GameManagerStateDubugger : public Component {
 public:
  Ref<Text> m_Msg;

 private:
  void OnUpdate() override;
};

}  // namespace kelvor::DurvKit::GameManagementSystem
