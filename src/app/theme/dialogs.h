// The themed pieces of windows that open over a scene.
#pragma once

#include "app/theme/widgets.h"
#include "cardkit/dialogs/toggle_slider.h"
#include "platform/ui/effects/animator.h"

namespace kelvor::theme {

// An animator on `host` with "Forward", which fades `content` in and pops `window` up, and "Backward", which
// ends in `onClosed`.
Animator& AddPopAnimation(Node& host, Node& content, Node& window, Action onClosed);

// An on/off switch, off at first.
ToggleSlider& AddSwitch(Node& parent, std::string name, Vec2 size = {140, 76});
// A row with an icon, a label and a switch; a tap anywhere on it flips the switch.
ToggleSlider& AddSwitchRow(Node& parent, std::string name, std::string label, std::string_view icon,
                           Vec2 size);

}  // namespace kelvor::theme
