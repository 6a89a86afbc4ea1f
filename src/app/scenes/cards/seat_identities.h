// The faces and names of computer players and bots.
#pragma once

#include "cardkit/profiles/bot_profile_mp.h"
#include "cardkit/profiles/profile_loader.h"

namespace kelvor::scenes {

// Deals `seats` fresh profiles with each loading of the scene. Its own seat widgets stay hidden.
ProfileLoader& AddProfileLoader(Node& root, int seats);
BotProfileMP& AddBotProfiles(Node& root);

}  // namespace kelvor::scenes
