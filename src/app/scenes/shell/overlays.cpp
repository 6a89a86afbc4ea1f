#include "app/scenes/shell/shell.h"
#include "app/theme/widgets.h"
#include "platform/ui/back_key_shield.h"
#include "shell/debug/xebug.h"
#include "shell/game/game_manager.h"
#include "shell/scenes/loading_screen.h"
#include "shell/ui/save_failure_toast.h"
#include "shell/ui/toast_notification.h"

namespace kelvor::scenes {
namespace {

using namespace theme;

Node& AddSplash(Node& parent, std::string name) {
  Node& splash = AddBackground(parent).node().SetName(std::move(name));
  AddPicture(splash, "loading logo", "logo", {660, 515}).node().At(0, 200);
  return splash;
}

// The loading screen fades in anew when the boot asks for the lobby. With the same picture under it, and no
// scene yet, that does not show as a blink.
void AddBootBackdrop(Node& root) {
  using namespace DurvKit::GameManagementSystem;
  Node& backdrop = AddSplash(root, "boot backdrop");
  root.GetInChildren<GameManager>()->OnGameStateChanged.Add(
      &backdrop, [&backdrop](GameManager&, const GameLifeCycleEventArgs& e) {
        if (e.StateChangeCommand == StateChangeCommand::IN_LOBBY) backdrop.Destroy();
      });
}

void AddLoadingScreen(Node& root) {
  Node& layer = AddLayer(root, "loading layer", SortingLayer::Loading);
  auto& screen = layer.Add<DurvKit::Utility::LoadingScreen>();
  screen.m_TransitionUIParent = layer.Add<CanvasGroup>();

  Node& cover = AddSplash(layer, "loading screen").SetActive(false);
  cover.Add<PointerTarget>();
  cover.Add<BackKeyShield>();
  screen.m_Background = cover;
  screen.m_Slider = AddProgressBar(cover, "progress", {620, 28});
  screen.m_Slider->node().At(0, -190).SetActive(false);
  screen.m_LoadingText = AddLabel(cover, "loading text", "", kLabel, {900, 70}, kMist);
  screen.m_LoadingText->node().At(0, -270);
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

}  // namespace

void AddShellOverlays(Node& root) {
  AddBootBackdrop(root);
  AddLoadingScreen(root);
  AddToast(root);
  AddDebugLog(root);
}

}  // namespace kelvor::scenes
