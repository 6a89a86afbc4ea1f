// The outside services as they run on the device itself. They send nothing anywhere but to the game's server.
#pragma once

#include <string>

#include "drivers/local/courier.h"

namespace kelvor {

struct LocalServiceOptions {
  Delivery delivery = Delivery::NextFrame;
  std::string settingsUrl;
  std::string configUrl;
  // A signed-in player's picture is this, the account's id and ".png".
  std::string facesUrl;
};

// Gives the running engine, which has its HttpClient already, advertising, analytics, push messages, the
// social network, the game backend, remote settings, remote configuration and notifications.
void ProvideLocalServices(const LocalServiceOptions& options);

}  // namespace kelvor
