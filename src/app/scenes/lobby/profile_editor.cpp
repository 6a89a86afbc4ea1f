/*
 * Builds the window in which the player picks a picture and a name. AddProfileEditor lays out the
 * panel and hands its parts to ProfileEdit, which sits on the layer: the scrolling strip as
 * container, a function that makes a tile, the text field, and the window with its canvas group.
 * Save and close both go to that same component.
 */
#include "app/scenes/lobby/decor.h"
#include "app/scenes/lobby/lobby.h"
#include "lobby/profile/profile_edit.h"
#include "platform/ui/controls/scroll_view.h"

namespace kelvor::scenes {
namespace {

using namespace theme;
using namespace decor;
using KelvorExtras::ProfileEdit;

// Leaves 60 units on either side of the panel, which is 940 wide.
constexpr float kContentWidth = 820;

// The rings lie over the picture's edge, which is not smoothed.
void BuildPictureTile(Node& tile) {
  // Handed over as a function instead of a finished object, so it must turn a bare node into a
  // whole tile at each call.
  tile.SetName("portrait choice").Add<Image>().cornerRadius = Image::kRound;
  AddPicture(tile, "not chosen", "ui/ring", {}, kMist).node().Stretched(-3);
  // The inner ring and the tick are children of this node, so switching it alone changes the whole
  // mark.
  Node& chosen = AddPicture(tile, "chosen", "ui/ring", {}, kGold).node().Stretched(-3).SetActive(false);
  AddPicture(chosen, "inner ring", "ui/ring", {}, kGold).node().Stretched(5);
  Node& tick = AddPicture(chosen, "tick", "ui/circle", {64, 64}, kGold)
                   .node()
                   .Anchored(Anchor::BottomRight)
                   .At(-30, 30);
  AddPicture(tick, "icon", "icons/check", {42, 42}, kBronze);
  MakeButton(tile);
}

void AddHeading(Node& panel, std::string text, float y) {
  AddLabel(panel, "heading", std::move(text), Aligned(Sized(kLabel, 38), Anchor::Left), {kContentWidth, 52},
           kMist)
      .node()
      .At(0, y);
}

Node& AddStrip(Node& panel, float y) {
  Node& tray = AddRounded(panel, "tray", {kContentWidth, 240}, kBlack.WithAlpha(0.25f)).node().At(0, y);
  auto& view = tray.AddChild("portraits").Stretched(14, 0, 14, 0).Add<ScrollView>();
  view.horizontal = true;
  view.vertical = false;
  // Starts with no width. The view shows 820 - 2 * 14 = 792 units, while 18 pictures, 170 wide and
  // 12 apart, take 18 * 170 + 17 * 12 = 3264.
  view.content = view.node().AddChild("strip").Sized(0, 240);
  return *view.content;
}

}  // namespace

void AddProfileEditor(Node& root, Node& editButton) {
  Node& layer = AddLayer(root, "profile layer", SortingLayer::Popup, kEditorOrder);
  const auto [window, area] = AddWindow(layer, "profile editor");
  Node& panel = AddPanel(area, "profile panel", {940, 1120}, "YOUR PROFILE");

  auto& editor = layer.Add<ProfileEdit>();
  editor.editBtnTrans = editButton;
  editor.panel = window;
  editor.panelRoot = panel;
  // Counts on the canvas group that AddWindow put on the root.
  editor.panelCanvasGroup = window.Require<CanvasGroup>();
  editor.panelTweenDuration = 0.35f;

  AddHeading(panel, "Picture · drag to see more", 350);
  editor.container = AddStrip(panel, 190);
  editor.profilePicPrefab = BuildPictureTile;
  editor.picWidth = 170;
  editor.xSpacing = 12;

  AddHeading(panel, "Name", 10);
  editor.nameInputField = AddTextField(panel, "profile name", "Your name", {kContentWidth, 120});
  editor.nameInputField->node().At(0, -88);
  AddLabel(panel, "profile note",
           "The first picture stands for your login and shows its name. Pick another to play under the name "
           "above.",
           Sized(kBody, 32), {kContentWidth, 96}, kMist)
      .node()
      .At(0, -230);

  Button& save = AddButton(panel, "save", "SAVE", Tone::Gold);
  save.node().Anchored(Anchor::Bottom).At(0, 145);
  BindClick(save, editor, &ProfileEdit::OnClickSubmit);
  BindClick(AddCloseButton(panel), editor, &ProfileEdit::OnClickCancel);
}

}  // namespace kelvor::scenes
