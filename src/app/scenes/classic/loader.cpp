#include "app/scenes/classic/classic.h"
#include "app/scenes/scenes.h"
#include "app/theme/widgets.h"
#include "classic/loading/loading_screen.h"
#include "classic/loading/scene_loader.h"
#include "platform/ui/back_key_shield.h"

namespace kelvor::scenes {
namespace {

using namespace theme;

// While the cover shows, the logo fades with it.
class Cover : public Component {
 public:
  Ref<Image> logo;

 private:
  void OnUpdate() override { logo->color.a = node().Require<Image>().color.a; }
};

}  // namespace

void AddClassicLoader(Node& root) {
  constexpr Color kUnseen = kWhite.WithAlpha(0);
  Node& layer = AddLayer(root, "classic loading layer", SortingLayer::Loading);
  auto& screen = layer.Add<LoadingScreen>();
  screen.m_MinProgress = 0.2f;
  screen.m_ProgressFillSpeed = 0.12f;
  screen.m_Background = AddBackground(layer);
  screen.m_Background->color = kUnseen;
  screen._background_Portrait = screen._background_Landscape = screen.m_Background->sprite;

  Node& cover = screen.m_Background->node().SetName("loading screen").SetActive(false);
  cover.Add<PointerTarget>();
  cover.Add<BackKeyShield>();
  Image& logo = AddPicture(cover, "loading logo", "logo", {660, 515}, kUnseen);
  logo.node().At(0, 200);
  cover.Add<Cover>().logo = logo;
  screen.m_Slider = AddProgressBar(cover, "progress", {620, 28});
  screen.m_Slider->node().At(0, -190).SetActive(false);
  screen.m_LoadingText =
      AddLabel(cover, "loading text", "Loading...", kLabel, {900, 70}, kBrass.WithAlpha(0));
  screen.m_LoadingText->node().At(0, -270);

  auto& loader = layer.Add<SceneLoader>();
  loader.m_LobbySceneName = kLobby;
  loader.m_LoadingSlider = screen.m_Slider;
}

}  // namespace kelvor::scenes
