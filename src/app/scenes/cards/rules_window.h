// The rules panel: how to play, with a pictured example of every kind of line.
#pragma once

#include "cardkit/dialogs/rules_panel.h"
#include "platform/ui/controls/button.h"

namespace kelvor::scenes {

// Both buttons hide the panel; a game that wants more from them replaces their listeners with OnClick.Set.
struct RulesWindow {
  RulesPanel& panel;
  Button& ok;
  Button& close;
};

// Hidden at first.
RulesWindow AddRulesWindow(Node& root);

}  // namespace kelvor::scenes
