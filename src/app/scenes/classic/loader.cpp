/*
 * Builds the classic game's loading layer, in which one cover supplies the backdrop, bar and text
 * of the LoadingScreen, and the SceneLoader is given the same bar.
 */
#include "app/scenes/classic/classic.h"
#include "app/scenes/scenes.h"
#include "app/scenes/shell/shell.h"
#include "app/theme/widgets.h"
#include "classic/loading/loading_screen.h"
#include "classic/loading/scene_loader.h"

namespace kelvor::scenes {

using namespace theme;

void AddClassicLoader(Node& root) {
  Node& layer = AddLayer(root, "classic loading layer", SortingLayer::Loading);
  auto& screen = layer.Add<LoadingScreen>();
  screen.m_MinProgress = 0.2f;
  screen.m_ProgressFillSpeed = 0.12f;
  const LoadingCover cover = AddLoadingCover(layer);
  screen.m_Background = cover.backdrop;
  // Backdrop and text start at alpha 0, so neither shows until its alpha is raised.
  screen.m_Background->color = kWhite.WithAlpha(0);
  screen._background_Portrait = screen._background_Landscape = cover.backdrop.sprite;
  screen.m_Slider = cover.bar;
  screen.m_LoadingText = cover.text;
  cover.text.SetText("Loading...");
  cover.text.color = kBrass.WithAlpha(0);

  auto& loader = layer.Add<SceneLoader>();
  loader.m_LobbySceneName = kLobby;
  // This is read back from the screen, so m_Slider has to be set before it.
  loader.m_LoadingSlider = screen.m_Slider;
}

}  // namespace kelvor::scenes
