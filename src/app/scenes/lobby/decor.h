// What the lobby's screens share: the frame of a window, light, gentle motion and a few ornaments.
#pragma once

#include "app/theme/widgets.h"
#include "platform/ui/effects/particles.h"

namespace kelvor::scenes::decor {

// A scrim over the whole screen, in a canvas group and hidden. `area` is the safe area on it.
struct Window {
  Node& root;
  Node& area;
};
Window AddWindow(Node& layer, std::string name);

// Binds a button's click to an operation of a component.
template <class T>
void BindClick(Button& button, T& target, void (T::*operation)()) {
  button.OnClick.Bind(&target, [&target, operation] { (target.*operation)(); });
}

// Poses the object, for as long as it shows, with a value that swings between -1 and 1.
void Sway(Node& node, float periodSeconds, std::function<void(Node&, float)> pose);
// The logo afloat in slowly turning light. It fits itself to the size of the object returned.
Node& AddLivingLogo(Node& parent);
// Sparkles that drift upward in the object's rectangle.
void AddSparkles(Node& area, float perSecond);
// Confetti from the object, whose amount and flight the caller sets.
Particles& AddConfetti(Node& source);
// A line as wide as the screen from which confetti drifts down.
Node& AddConfettiFall(Node& parent);
// A sweep of light now and then, for the main button of a screen.
void AddShine(Button& button);
// Moves a button's label up and puts a smaller line under it.
void AddSubtitle(Button& button, std::string text);
// Puts an icon at the left of a button's label.
void AddIcon(Button& button, std::string_view icon);

}  // namespace kelvor::scenes::decor
