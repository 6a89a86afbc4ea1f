/*
 * Reports a win for the configured game through PlayerProfile when the space bar is pressed, then
 * logs the outcome and shows it as a toast.
 */
#include "lobby/backend/profile_testing.h"

#include "lobby/backend/player_profile.h"
#include "lobby/backend/profile_toast_notification.h"
#include "platform/engine/core/log.h"
#include "platform/engine/host/input.h"

namespace kelvor::IdentityAndSocial {

void ProfileTesting::OnUpdate() {
  // The key is tested first, so the profile is looked up only on a press.
  if (!Use<Input>().SpacePressed() || !PlayerProfile::instance()->IsProfileReady) return;
  const auto report = [](bool updated) {
    Log::Info("Result Updated {}", updated ? "True" : "False");
    ProfileToastNotification::instance()->UpdateResultNotify(updated);
  };
  PlayerProfile::instance()->UpdateGameResult(m_GameName, GameResultStatus::WIN, {this, report});
}

}  // namespace kelvor::IdentityAndSocial
