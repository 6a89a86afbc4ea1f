// ToggleSlider: the games' on/off switch. It behaves just like the settings window's.
#pragma once

#include "shell/ui/toggle_button.h"

namespace kelvor {

class ToggleSlider : public DurvKit::UI::ToggleButton {};

}  // namespace kelvor
