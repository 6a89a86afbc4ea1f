// The few themed pieces that every scene is made of. Each adds a child in the centre of `parent` and returns
// its main component; place it through that one's node: AddLabel(...).node().Anchored(Anchor::Top).At(0,
// -90).
#pragma once

#include <string>
#include <string_view>

#include "app/theme/palette.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvor {
class Slider;
class TextField;
}  // namespace kelvor

namespace kelvor::theme {

// Layers and areas.

// Covers its parent and is drawn on a layer of its own.
Node& AddLayer(Node& parent, std::string name, SortingLayer layer, int order = 0);
// Covers the screen less any banner.
Node& AddSafeArea(Node& parent);
Image& AddBackground(Node& parent);
// Dims everything behind it and keeps the pointer from it.
Image& AddScrim(Node& parent);

// Pictures and words.

// Whole and undistorted, within `size`.
Image& AddPicture(Node& parent, std::string name, std::string_view art, Vec2 size, Color tint = kWhite);
Image& AddSliced(Node& parent, std::string name, std::string_view art, float slice, Vec2 size,
                 Color tint = kWhite);
Image& AddRounded(Node& parent, std::string name, Vec2 size, Color color, float radius = 28);
Image& AddOutline(Node& parent, std::string name, Vec2 size, Color color, float radius = 40);
// The dark capsule behind a count.
Image& AddPill(Node& parent, std::string name, Vec2 size);
// A soft shadow under its parent's rectangle; add it before what casts it.
Image& AddShadow(Node& parent, float opacity = 0.5f);
Text& AddLabel(Node& parent, std::string name, std::string text, const TextStyle& style, Vec2 size,
               Color color = kWhite);
// A round portrait in a white ring. It returns the picture; the whole is that one's node().Parent().
Image& AddAvatar(Node& parent, std::string name, float diameter);
// An arc that turns for as long as it shows.
Image& AddSpinner(Node& parent, float diameter);

// A gold-edged window with a shadow, and with a title at its top unless that is empty.
Node& AddPanel(Node& parent, std::string name, Vec2 size, std::string title = {});

// Controls. All of them click and shrink when pressed, and fade while not interactable.

enum class Tone { Gold, Blue, Green, Red, Grey };
inline constexpr Vec2 kButtonSize{520, 140};

// Makes any object a button.
Button& MakeButton(Node& node);
// Its text is the child "label".
Button& AddButton(Node& parent, std::string name, std::string label, Tone tone, Vec2 size = kButtonSize);
// `icon` is a name in assets/art/icons.
Button& AddIconButton(Node& parent, std::string name, std::string_view icon, float diameter = 104);
// The red cross on a panel's top right corner.
Button& AddCloseButton(Node& panel, std::string name = "close");
Slider& AddProgressBar(Node& parent, std::string name, Vec2 size);
TextField& AddTextField(Node& parent, std::string name, std::string placeholder, Vec2 size);

}  // namespace kelvor::theme
