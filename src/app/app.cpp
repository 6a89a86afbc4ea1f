/*
 * Describes the application for the engine and starts it: the configuration becomes a service,
 * five scene builders are registered under their names, and the persistent scene is opened.
 */
#include "app/app.h"

#include "app/scenes/scenes.h"
#include "platform/engine/scene/scenes.h"

namespace kelvor {

std::string AppVersion() { return KELVOR_VERSION; }

Application DescribeApplication(const std::string& dataFolder, const Configuration& configuration) {
  return {.version = AppVersion(),
          .isDevelopmentBuild = configuration.development,
          .dataFolder = dataFolder,
          .shareFolder = FindShareFolder()};
}

void StartApp(const Configuration& configuration) {
  // Comes before any scene is opened, because scenes look the configuration up while they are
  // built.
  Provide<Configuration>(configuration);
  Scenes& all = Use<Scenes>();
  all.Register(scenes::kLobby, scenes::BuildLobbyScene);
  all.Register(scenes::kSinglePlayer, scenes::BuildSinglePlayerScene);
  all.Register(scenes::kMatchmaking, scenes::BuildMatchmakingScene);
  all.Register(scenes::kOnline, scenes::BuildOnlineScene);
  all.Register(scenes::kClassic, scenes::BuildClassicScene);
  all.Open(scenes::kPersistent, scenes::BuildPersistentScene);
}

}  // namespace kelvor
