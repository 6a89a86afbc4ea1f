#include "app/scenes/lobby/lobby.h"
#include "app/scenes/shell/shell.h"
#include "app/theme/widgets.h"
#include "platform/ui/back_key_shield.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/pointer_target.h"

namespace kelvor::scenes {
namespace {

using namespace theme;

// Shows its branch only over an opaque backdrop: it fades in once the backdrop has stood whole for a moment,
// and is gone the moment the backdrop begins to fade. What the backdrop covers is thus never seen through
// the logo or the bar, and a quick change of scene shows them not at all. While a stand-in with the same
// picture lies under the backdrop, the branch shows at once and fades with the backdrop.
class OverOpaque : public Visual {
 public:
  OverOpaque() : Visual(kAffects) {}

  Ref<Graphic> backdrop;
  Ref<Node> standIn;
  float delaySeconds = 0.1f;
  float fadeSeconds = 0.15f;

  void Affect(DrawState& state) const override { state.alpha *= BackdropIsOpaque() ? shown_ : 0; }

 private:
  void OnUpdate() override {
    if (StandsIn()) {
      fade_.Kill();
      shown_ = 1;
    } else if (!BackdropIsOpaque()) {
      fade_.Kill();
      shown_ = 0;
    } else if (shown_ == 0 && !fade_.IsActive()) {
      fade_ = tween::Value(this, 0, 1, fadeSeconds, [this](float value) {
                shown_ = value;
              }).SetDelay(delaySeconds);
    }
  }
  void OnDisable() override {
    fade_.Kill();
    shown_ = 0;
  }

  bool StandsIn() const { return standIn && standIn->IsActiveInHierarchy(); }

  bool BackdropIsOpaque() const {
    if (StandsIn()) return true;
    if (backdrop->color.a < 1) return false;
    for (const Node* node = &backdrop->node(); node; node = node->Parent()) {
      const CanvasGroup* group = node->Get<CanvasGroup>();
      if (group && group->alpha < 1) return false;
    }
    return true;
  }

  float shown_ = 0;
  Tween fade_;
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
