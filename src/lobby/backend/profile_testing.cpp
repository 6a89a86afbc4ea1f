#include "lobby/backend/profile_testing.h"

#include "lobby/backend/player_profile.h"
#include "lobby/backend/profile_toast_notification.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"

namespace kelvor::IdentityAndSocial {

void ProfileTesting::OnUpdate() {
  if (!Use<Input>().SpacePressed() || !PlayerProfile::instance()->IsProfileReady) return;
  const auto report = [](bool updated) {
    Log::Info("Result Updated {}", updated ? "True" : "False");
    ProfileToastNotification::instance()->UpdateResultNotify(updated);
  };
  PlayerProfile::instance()->UpdateGameResult(m_GameName, GameResultStatus::WIN, {this, report});
}

}  // namespace kelvor::IdentityAndSocial
