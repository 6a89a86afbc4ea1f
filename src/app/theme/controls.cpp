// The widgets that take the pointer or the keyboard.
#include <algorithm>

#include "app/theme/widgets.h"
#include "cardkit/scene/button_sound.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/text_field.h"

namespace kelvor::theme {
namespace {

// The slice and lip are measures at full button height; AddButton scales both down for lower
// buttons.
constexpr float kButtonSlice = 56;
constexpr float kButtonLip = 12;
constexpr float kUnusableAlpha = 0.5f;

}  // namespace

// The binding sets the alpha of the node's CanvasGroup outright, and adds the group at the first
// change if there is none. A fade of the same node by other code would therefore be overwritten;
// fade a parent instead.
Button& MakeButton(Node& node) {
  Button& button = node.Add<Button>();
  node.Add<ButtonSound>();
  button.OnInteractableChanged.Bind(
      &button, [&node](bool usable) { node.GetOrAdd<CanvasGroup>().alpha = usable ? 1 : kUnusableAlpha; });
  return button;
}

Button& AddButton(Node& parent, std::string name, std::string label, Tone tone, Vec2 size) {
  // Indexed by the value of Tone, so the order must match the enum.
  constexpr std::string_view kArt[] = {"ui/button_gold", "ui/button_blue", "ui/button_green", "ui/button_red",
                                       "ui/button_grey"};
  Node& node = parent.AddChild(std::move(name)).SetSizeDelta(size);
  AddShadow(node, 0.35f);
  Image& face = AddSliced(node, "face", kArt[static_cast<int>(tone)], kButtonSlice, {});
  face.node().Stretched();
  // Lower buttons get smaller corners, or the two slices of 56 would not fit: a height of 70 gives
  // a scale of 0.5 and slices of 28. Taller ones stay at 1.
  face.sliceScale = std::min(1.f, size.y / kButtonSize.y);

  const bool gold = tone == Tone::Gold;
  // The text follows the height up to a cap: 140 gives 54.6, and from about 154 on it stays at 60.
  Text& text = AddLabel(node, "label", std::move(label), Sized(kHeading, std::min(60.f, size.y * 0.39f)), {},
                        gold ? kBronze : kWhite);
  // The inset for the lip shrinks with the art, from 12 at full height to 6 at a height of 70.
  text.node().Stretched(28, 0, 28, kButtonLip * face.sliceScale);
  if (!gold) text.shadowColor = kBlack.WithAlpha(0.25f);
  return MakeButton(node);
}

Button& AddIconButton(Node& parent, std::string name, std::string_view icon, float diameter) {
  Node& node = AddPicture(parent, std::move(name), "ui/disc", {diameter, diameter}).node();
  AddPicture(node, "icon", "icons/" + std::string(icon), node.Size() * 0.58f);
  return MakeButton(node);
}

Button& AddCloseButton(Node& panel, std::string name) {
  Node& node = AddPicture(panel, std::move(name), "ui/circle", {104, 104})
                   .node()
                   .Anchored(Anchor::TopRight)
                   .At(-28, -28);
  // The red disc leaves a white rim of (104 - 96) / 2 = 4 units from the circle beneath.
  AddPicture(node, "face", "ui/circle", {96, 96}, kRed);
  AddPicture(node, "icon", "icons/close", {56, 56});
  return MakeButton(node);
}

Slider& AddProgressBar(Node& parent, std::string name, Vec2 size) {
  Node& track = AddRounded(parent, std::move(name), size, kBlack.WithAlpha(0.4f), size.y / 2).node();
  Slider& slider = track.Add<Slider>();
  // The bar shows a value and takes no input, so its owner must set the value.
  slider.interactable = false;
  slider.fill = AddRounded(track, "fill", {}, kGold, size.y / 2).node().Stretched();
  return slider;
}

TextField& AddTextField(Node& parent, std::string name, std::string placeholder, Vec2 size) {
  Node& box = AddRounded(parent, std::move(name), size, kWhite).node();
  const TextStyle style = Aligned(Sized(kLabel, 48), Anchor::Left);
  TextField& field = box.Add<TextField>();
  // The placeholder starts at 42, ten units right of the typed text, so that the caret at the
  // start of an empty field does not touch it.
  field.placeholder = AddLabel(box, "placeholder", std::move(placeholder), style, {}, kInk.WithAlpha(0.35f))
                          .node()
                          .Stretched(42, 0, 32, 0);
  field.label = AddLabel(box, "typed", "", style, {}, kInk);
  Node& label = field.label->node().Stretched(32, 0, 32, 0);
  // The caret is a child of the label, so its position is measured from where the text begins.
  field.caret = label.AddChild("caret").Anchored(Anchor::Left).Sized(4, 56).Add<Image>(nullptr, kSky).node();
  return field;
}

}  // namespace kelvor::theme
