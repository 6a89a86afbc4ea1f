// Components that do one thing when their scene starts.
#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/image.h"

namespace kelvor {

// Whether a scene's name marks it as a lobby or a game.
bool IsLobbyOrGameScene(std::string_view name);

// Sends the app to the main lobby unless a lobby or a game is loaded.
class LobbyLoader : public Component {
  void OnStart() override;
};

class ScreenSleepControl : public Component {
  void OnStart() override;
};

// Gives the images of its direct children one random picture and the stored tint.
class RandomBGGenerator : public Component {
 public:
  static constexpr std::string_view BACKGROUND_COLOR_CODE = "BackgroundColorCode";

  std::vector<Sprite> AllPics;

 private:
  void OnStart() override;
};

}  // namespace kelvor
