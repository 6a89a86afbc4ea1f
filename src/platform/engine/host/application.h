// What the app knows about its own run. Reached as Use<Application>().
#pragma once

#include <string>

namespace kelvor {

struct Application {
  std::string version = "1.0";
  bool isDevelopmentBuild = true;
  // Where the player's files are kept.
  std::string dataFolder;
  // Where the art, sounds and fonts are.
  std::string shareFolder;
  // The host ends the run after the frame in which this is set.
  bool quitRequested = false;

  void Quit() { quitRequested = true; }
};

// ../share/kelvor from the running program, in the build tree and in an installation alike.
std::string FindShareFolder();

}  // namespace kelvor
