/*
 * Subscribes at start to the login manager's loaded identities and copies the picture and name of
 * each into the bound widgets, logging the name.
 */
#include "match3/ui/fb_profile_test.h"

#include "lobby/identity/login_manager.h"
#include "match3/km3_console.h"

namespace kelvor::KelvorMatch3 {

void FBProfileTest::OnStart() {
  IdentityAndSocial::LoginManager::instance()->OnLoadInfoObservers.Add(this, [this](const auto& identity) {
    profilePic->sprite = identity.profilePic;
    profileName->SetText(identity.name);
    KM3Console::Out(identity.name + " you are logged  in!");
  });
}

}  // namespace kelvor::KelvorMatch3
