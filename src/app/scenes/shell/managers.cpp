#include "app/catalogue.h"
#include "app/configuration.h"
#include "app/scenes/shell/shell.h"
#include "platform/engine/node.h"
#include "shell/analytics/system_analytics_handler.h"
#include "shell/debug/durv_prerequisite.h"
#include "shell/game/game_manager.h"
#include "shell/network/internet_checker.h"
#include "shell/scenes/scene_loader.h"
#include "shell/sound/clip_tables.h"

namespace kelvor::scenes {

void AddShellManagers(Node& root) {
  Node& managers = root.AddChild("managers").Sized(0, 0);
  managers.Add<DurvKit::Utility::DurvPrerequisite>();
  // Before the game manager, to hear its first announcement.
  managers.Add<DurvKit::Analytics::SystemAnalyticsHandler>();

  auto& gameManager = managers.Add<DurvKit::GameManagementSystem::GameManager>();
  gameManager.m_AppTemplate = &Use<Catalogue>().app;
  gameManager.m_SceneLoader = managers.Add<DurvKit::SceneManagementSystem::SceneLoader>();

  managers.Add<AudioManager>();
  managers.Add<CommonUIAudioClips>().BUTTON_CLICK = {Sound("button_click")};

  const Configuration& configuration = Use<Configuration>();
  managers.Add<InternetChecker>().probeAddress = configuration.Resolve(configuration.internetProbeUrl);
}

}  // namespace kelvor::scenes
