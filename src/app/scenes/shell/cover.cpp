#include "app/scenes/lobby/lobby.h"
#include "app/scenes/shell/shell.h"
#include "app/theme/widgets.h"
#include "platform/ui/back_key_shield.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/pointer_target.h"

namespace kelvor::scenes {
namespace {

using namespace theme;

// Shows its branch exactly while the backdrop is opaque: from the first frame in which the backdrop stands
// whole to the frame in which it begins to fade. What the backdrop covers is thus never seen through the logo
// or the bar, and what the cover shows neither comes late nor leaves early, so that it never blinks. While a
// stand-in with the same picture lies under the backdrop, the branch shows and fades with the backdrop.
class OverOpaque : public Visual {
 public:
  OverOpaque() : Visual(kAffects) {}

  Ref<Graphic> backdrop;
  Ref<Node> standIn;

  void Affect(DrawState& state) const override { state.alpha *= BackdropIsOpaque() ? 1 : 0; }

 private:
  bool BackdropIsOpaque() const {
    if (standIn && standIn->IsActiveInHierarchy()) return true;
    if (backdrop->color.a < 1) return false;
    for (const Node* node = &backdrop->node(); node; node = node->Parent()) {
      const CanvasGroup* group = node->Get<CanvasGroup>();
      if (group && group->alpha < 1) return false;
    }
    return true;
  }
};

Image& AddLogo(Node& parent, std::string name) {
  Image& logo = AddPicture(AddSafeArea(parent), std::move(name), "logo", {});
  InLobbyLogoPlace(logo.node());
  return logo;
}

}  // namespace

LoadingCover AddLoadingCover(Node& layer, Node* standIn) {
  Image& backdrop = AddBackground(layer);
  Node& cover = backdrop.node().SetName("loading screen").SetActive(false);
  cover.Add<PointerTarget>();
  cover.Add<BackKeyShield>();

  Node& content = cover.AddChild("loading content").Stretched();
  auto& rule = content.Add<OverOpaque>();
  rule.backdrop = backdrop;
  if (standIn) rule.standIn = *standIn;
  AddLogo(content, "loading logo");
  Slider& bar = AddProgressBar(content, "progress", {620, 28});
  bar.node().At(0, -190).SetActive(false);
  Text& text = AddLabel(content, "loading text", "", kLabel, {900, 70}, kMist);
  text.node().At(0, -270);
  return {backdrop, bar, text};
}

Node& AddLogoBackdrop(Node& parent, std::string name) {
  Node& backdrop = AddBackground(parent).node().SetName(std::move(name));
  AddLogo(backdrop, "logo");
  return backdrop;
}

}  // namespace kelvor::scenes
