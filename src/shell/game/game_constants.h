// Texts that name the app to the outside.
#pragma once

#include <string_view>

namespace kelvor {

struct GameConstants {
  static constexpr std::string_view GAME_URL_GPLAY = "market://details?id=org.example.kelvor";
  static constexpr std::string_view GAME_PACKAGE_NAME = "org.example.kelvor";
  static constexpr std::string_view INSTALL_TIME_KEY = "install_time_key";
};

}  // namespace kelvor
