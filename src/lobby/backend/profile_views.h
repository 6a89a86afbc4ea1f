// Marks and fields for screens of the backend profile. They have no behaviour of their own.
#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvor::IdentityAndSocial {

// One row of a leaderboard.
class LeaderboardEntry : public Component {
 public:
  Ref<Text> m_Position;
  Ref<Text> m_DisplayName;
  Ref<Text> m_StatValue;
  Ref<Image> m_ProfilePicture;
};

class LeaderBoardManager : public Component {};
class PlayerProfileMenu : public Component {};

}  // namespace kelvor::IdentityAndSocial
