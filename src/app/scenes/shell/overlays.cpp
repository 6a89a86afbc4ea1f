#include "app/scenes/shell/shell.h"
#include "app/theme/widgets.h"
#include "platform/engine/scene/scenes.h"
#include "shell/debug/xebug.h"
#include "shell/scenes/loading_screen.h"
#include "shell/ui/quit_save.h"
#include "shell/ui/save_failure_toast.h"
#include "shell/ui/toast_notification.h"

namespace kelvor::scenes {
namespace {

using namespace theme;

// Stands in for the loading screen while that fades in anew, when the boot asks for the lobby: with the same
// picture under it, that shows as no blink, and the login panel does not show through. It goes as soon as a
// scene has been loaded, while the loading screen covers everything.
class BootBackdrop : public Component {
  void OnUpdate() override {
    if (Use<Scenes>().LoadedNames().size() > 1) node().Destroy();
  }
};

Node& AddBootBackdrop(Node& root) {
  Node& layer = AddLayer(root, "boot backdrop", SortingLayer::Loading, -1);
  AddLogoBackdrop(layer, "boot picture");
  layer.Add<BootBackdrop>();
  return layer;
}

void AddLoadingScreen(Node& root, Node& bootBackdrop) {
  Node& layer = AddLayer(root, "loading layer", SortingLayer::Loading);
  auto& screen = layer.Add<DurvKit::Utility::LoadingScreen>();
  screen.m_TransitionUIParent = layer.Add<CanvasGroup>();
  const LoadingCover cover = AddLoadingCover(layer, &bootBackdrop);
  screen.m_Background = cover.backdrop.node();
  screen.m_Slider = cover.bar;
  screen.m_LoadingText = cover.text;
}

void AddToast(Node& root) {
  Node& layer = AddLayer(root, "toast layer", SortingLayer::Toast);
  Node& strip = layer.AddChild("toast").Anchored(Anchor::Top).At(0, 130).Sized(940, 124);
  AddShadow(strip);
  AddRounded(strip, "face", {}, Color::Hex(0xfff7e3), 40).node().Stretched();
  AddPicture(strip, "icon", "icons/info", {60, 60}, kNight).node().Anchored(Anchor::Left).At(66, 0);

  auto& toast = strip.Add<DurvKit::Utility::ToastNotification>();
  toast.m_TargetPoint = layer.AddChild("toast target").Anchored(Anchor::Top).At(0, -240).SetActive(false);
  TextStyle style = kLabel;
  style.wrap = true;
  toast.m_Text = AddLabel(strip, "toast text", "", style, {}, kInk);
  toast.m_Text->node().Stretched(116, 8, 60, 8);
  layer.Add<SaveFailureToast>();
}

void AddDebugLog(Node& root) {
  Node& layer = AddLayer(root, "debug layer", SortingLayer::Toast, 1);
  Node& panel = AddRounded(layer, "debug log", {620, 300}, kBlack.WithAlpha(0.45f), 16).node();
  panel.Anchored(Anchor::TopLeft).SetPivot(Anchor::TopLeft).At(12, -170);
  const TextStyle style{.size = 22, .weight = FontWeight::Regular, .align = Anchor::TopLeft, .leastScale = 1};
  Text& lines = AddLabel(panel, "debug lines", "", style, {}, kMint);
  lines.node().Stretched(14);
  layer.Add<Xebug>().XebugTxt = lines;
}

// Over everything: once the quit has begun, nothing else moves.
void AddSavingNotice(Node& root) {
  Node& layer = AddLayer(root, "saving layer", SortingLayer::Toast, 2);
  Node& notice = layer.AddChild("saving").Stretched();
  AddScrim(notice);
  Node& panel = AddPanel(notice, "saving panel", {620, 220});
  Image& spinner = AddSpinner(panel, 96);
  spinner.node().At(-135, 0);
  AddLabel(panel, "saving text", SavingNotice::kText, Aligned(kHeading, Anchor::Left), {320, 120}, kGold)
      .node()
      .At(115, 0);
  notice.SetActive(false);
  auto& component = layer.Add<SavingNotice>();
  component.notice = notice;
  component.spinner = spinner.node();
}

}  // namespace

void AddShellOverlays(Node& root) {
  AddLoadingScreen(root, AddBootBackdrop(root));
  AddToast(root);
  AddDebugLog(root);
  AddSavingNotice(root);
}

}  // namespace kelvor::scenes
