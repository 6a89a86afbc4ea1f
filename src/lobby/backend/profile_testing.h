// ProfileTesting: a developer's aid that records a win at every press of the space bar. No shipped scene has
// one.
#pragma once

#include <string>

#include "platform/engine/scene/component.h"

namespace kelvor::IdentityAndSocial {

class ProfileTesting : public Component {
 public:
  // The id of a game in the profile's pool.
  std::string m_GameName;

 private:
  void OnUpdate() override;
};

}  // namespace kelvor::IdentityAndSocial
