/*
 * Builds the animated opening and closing of windows, and the on/off switches used in them. Both
 * kinds of switch end in MakeSwitch, which joins a tap target to a pair of pictures, one for each
 * state. The pop animation puts two named states on an animator and leaves it to the caller to
 * play them.
 */
#include "app/theme/dialogs.h"

#include <algorithm>

namespace kelvor::theme {
namespace {

constexpr float kOpenSeconds = 0.28f;
constexpr float kCloseSeconds = 0.16f;
constexpr float kClosedScale = 0.85f;

// The parent must have its size by now. At 140 by 76 the knob is 60.8 wide and sits 32 from the
// middle, which leaves 7.6 at the end of the track, as above and below it.
Node& AddSwitchLook(Node& parent, bool on) {
  const Vec2 size = parent.Size();
  Node& track = AddRounded(parent, on ? "on" : "off", size, on ? Color::Hex(0x2bb673) : Color::Hex(0x56608f),
                           size.y / 2)
                    .node();
  AddPicture(track, "knob", "ui/circle", Vec2{size.y, size.y} * 0.8f)
      .node()
      .At((size.x - size.y) / (on ? 2 : -2), 0);
  return track;
}

// `target` takes the tap and `looks` holds the pictures. They are the same node for a bare switch,
// while a row passes itself as the target.
ToggleSlider& MakeSwitch(Node& target, Node& looks) {
  ToggleSlider& toggle = target.Add<ToggleSlider>();
  toggle.m_OnState = AddSwitchLook(looks, true);
  toggle.m_OffState = AddSwitchLook(looks, false);
  toggle.SetValue(false);
  MakeButton(target).OnClick.Bind(&toggle, [&toggle] { toggle.OnToggleClicked(); });
  return toggle;
}

}  // namespace

Animator& AddPopAnimation(Node& host, Node& content, Node& window, Action onClosed) {
  // Both states keep a copy of this function, so it holds its own references to the group and the
  // window.
  const auto show = [group = Ref(&content.GetOrAdd<CanvasGroup>()), window = Ref(&window)](float alpha,
                                                                                           float grown) {
    group->alpha = alpha;
    window->SetScale(Lerp(kClosedScale, 1.f, grown));
  };
  Animator& animator = host.Add<Animator>();
  // The fade ends at half time, after 0.14 seconds, while OutBack carries the scale past its end
  // before it settles.
  animator.AddState(
      {"Forward", kOpenSeconds, [show](float t) { show(std::min(1.f, 2 * t), Eased(Ease::OutBack, t)); }});
  // Closing is linear: halfway through, the alpha is 0.5 and the scale 0.925.
  animator.AddState(
      {"Backward", kCloseSeconds, [show](float t) { show(1 - t, 1 - t); }, std::move(onClosed)});
  return animator;
}

ToggleSlider& AddSwitch(Node& parent, std::string name, Vec2 size) {
  Node& node = parent.AddChild(std::move(name)).SetSizeDelta(size);
  return MakeSwitch(node, node);
}

ToggleSlider& AddSwitchRow(Node& parent, std::string name, std::string label, std::string_view icon,
                           Vec2 size) {
  // All measures follow the row's height. At 100, the switch spans 26 to 134 from the right edge
  // and the label stops at 150, clear of it.
  const float unit = size.y;
  Node& row = AddRounded(parent, std::move(name), size, kRow, unit / 4).node();
  AddPicture(row, "icon", "icons/" + std::string(icon), Vec2{unit, unit} * 0.52f, kGold)
      .node()
      .Anchored(Anchor::Left)
      .At(unit * 0.55f, 0);
  AddLabel(row, "label", std::move(label), Aligned(Sized(kLabel, unit * 0.37f), Anchor::Left), {})
      .node()
      .Stretched(unit * 1.05f, 0, unit * 1.5f, 0);
  return MakeSwitch(
      row,
      row.AddChild("switch").Anchored(Anchor::Right).At(-unit * 0.8f, 0).Sized(unit * 1.08f, unit * 0.58f));
}

}  // namespace kelvor::theme
