/*
 * Makes the basic themed nodes: layers, pictures, sliced frames, labels, avatars and panels. The
 * helpers add a child to the given parent, set its size or stretch it, attach the component and
 * return it, or the node where there is no main component. Larger pieces are composed of the
 * smaller ones, and since children are drawn in the order they are added, the order of the calls
 * decides what lies on top.
 */
#include "app/theme/widgets.h"

#include "platform/ui/effects/animator.h"
#include "platform/ui/layout.h"

namespace kelvor::theme {
namespace {

// Measures of the art; see assets/README.md.
constexpr float kRoundedSlice = 44;
constexpr float kRoundedRadius = 40;
constexpr float kShadowMargin = 32;

Image& AddWithRadius(Node& parent, std::string name, std::string_view art, Vec2 size, Color color,
                     float radius) {
  Image& image = AddSliced(parent, std::move(name), art, kRoundedSlice, size, color);
  // The art is drawn for a radius of 40, so a radius of 28 scales it by 0.7 and its slices from 44
  // to 30.8.
  image.sliceScale = radius / kRoundedRadius;
  return image;
}

}  // namespace

Node& AddLayer(Node& parent, std::string name, SortingLayer layer, int order) {
  Node& node = parent.AddChild(std::move(name)).Stretched();
  node.Add<Canvas>(layer, order);
  return node;
}

Node& AddSafeArea(Node& parent) {
  Node& node = parent.AddChild("safe area").Stretched();
  node.Add<SafeArea>();
  return node;
}

Image& AddBackground(Node& parent) {
  Image& image = parent.AddChild("background").Stretched().Add<Image>(Art("backgrounds/night"));
  image.fit = ImageFit::Cover;
  return image;
}

Image& AddScrim(Node& parent) {
  Node& node = parent.AddChild("scrim").Stretched();
  // The image alone is for the eye; this component is what stops the pointer.
  node.Add<PointerTarget>();
  return node.Add<Image>(nullptr, kScrim);
}

Image& AddPicture(Node& parent, std::string name, std::string_view art, Vec2 size, Color tint) {
  Image& image = parent.AddChild(std::move(name)).SetSizeDelta(size).Add<Image>(Art(art), tint);
  // Contain keeps the art's proportions, so a `size` of another shape leaves room at two sides.
  image.fit = ImageFit::Contain;
  return image;
}

Image& AddSliced(Node& parent, std::string name, std::string_view art, float slice, Vec2 size, Color tint) {
  Image& image = parent.AddChild(std::move(name)).SetSizeDelta(size).Add<Image>(Art(art), tint);
  // The slice is the width of the border that keeps its shape while the middle stretches, so it
  // must suit the art.
  image.slice = slice;
  return image;
}

Image& AddRounded(Node& parent, std::string name, Vec2 size, Color color, float radius) {
  return AddWithRadius(parent, std::move(name), "ui/rounded", size, color, radius);
}

Image& AddOutline(Node& parent, std::string name, Vec2 size, Color color, float radius) {
  return AddWithRadius(parent, std::move(name), "ui/outline", size, color, radius);
}

Image& AddPill(Node& parent, std::string name, Vec2 size) {
  return AddSliced(parent, std::move(name), "ui/pill", 47, size);
}

Image& AddShadow(Node& parent, float opacity) {
  // The white tint leaves the art's own colour as it is, and its alpha sets the strength.
  Image& shadow = AddSliced(parent, "shadow", "ui/shadow", 88, {}, kWhite.WithAlpha(opacity));
  // The negative inset lets the shadow reach 32 units past its parent on all sides, and then it
  // drops by 12.
  shadow.node().Stretched(-kShadowMargin).At(0, -12);
  return shadow;
}

Text& AddLabel(Node& parent, std::string name, std::string text, const TextStyle& style, Vec2 size,
               Color color) {
  return parent.AddChild(std::move(name)).SetSizeDelta(size).Add<Text>(std::move(text), style, color);
}

Image& AddAvatar(Node& parent, std::string name, float diameter) {
  Node& avatar = parent.AddChild(std::move(name)).Sized(diameter, diameter);
  // The ring lies over the picture's edge, which is not smoothed.
  Image& picture = avatar.AddChild("picture").Stretched(diameter * 0.035f).Add<Image>(Art("avatars/default"));
  // A portrait that is not square is cropped to fill the circle, not squeezed.
  picture.fit = ImageFit::Cover;
  picture.cornerRadius = Image::kRound;
  AddPicture(avatar, "rim", "ui/ring", {}).node().Stretched();
  return picture;
}

Image& AddSpinner(Node& parent, float diameter) {
  Image& arc = AddPicture(parent, "spinner", "ui/spinner", {diameter, diameter}, kGold);
  Animator& animator = arc.node().Add<Animator>();
  // The turn at the end, -360 degrees, looks the same as the one at the start, so the loop has no
  // visible jump. The pose may hold `arc` by reference because the animator sits on that image's
  // own node.
  animator.AddState({.name = "turn",
                     .seconds = 1,
                     .pose = [&arc](float t) { arc.node().SetRotation(-360 * t); },
                     .loop = true});
  // Starts the turning without a call from outside.
  animator.entryState = "turn";
  return arc;
}

Node& AddPanel(Node& parent, std::string name, Vec2 size, std::string title) {
  Node& panel = parent.AddChild(std::move(name)).SetSizeDelta(size);
  // Keeps a tap on the panel from reaching what lies behind it, such as a scrim.
  panel.Add<PointerTarget>();
  AddShadow(panel, 0.7f);
  AddSliced(panel, "face", "ui/panel", 64, {}).node().Stretched();
  if (!title.empty()) {
    // The title leaves 80 units free at both sides. A close button reaches 28 + 52 = 80 in from
    // the right edge, so the two just meet without overlapping.
    AddLabel(panel, "title", std::move(title), kTitle, {size.x - 160, 100}, kGold)
        .node()
        .Anchored(Anchor::Top)
        .At(0, -100);
  }
  return panel;
}

}  // namespace kelvor::theme
