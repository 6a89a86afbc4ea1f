#include "app/scenes/lobby/lobby.h"
#include "lobby/chips/chip_system.h"
#include "lobby/menu/lobby_setting_logout_button.h"
#include "lobby/menu/lobby_windows.h"
#include "lobby/profile/kelvor_gold_profile.h"
#include "lobby/rewards/chip_rewards.h"

namespace kelvor::scenes {
namespace {

using namespace KelvorExtras;

// The social network's slot comes first, and the default opponent last.
std::vector<Sprite> ProfilePictures() {
  constexpr int kPortraitsOfEach = 8;
  std::vector<Sprite> pictures{Art("avatars/default")};
  for (int number = 1; number <= kPortraitsOfEach; ++number) {
    pictures.push_back(Art("avatars/female_" + std::to_string(number)));
    pictures.push_back(Art("avatars/male_" + std::to_string(number)));
  }
  pictures.push_back(Art("avatars/computer"));
  return pictures;
}

}  // namespace

void AddPlayerAccount(Node& root) {
  Node& account = root.AddChild("account").Sized(0, 0);
  account.Add<IdentityAndSocial::LoginManager>();
  account.Add<ChipSystem>();
  account.Add<KelvorGoldProfile>().profilePics = ProfilePictures();
  account.Add<Reward500CoinsForFirstLogin>();
  account.Add<LobbyWindows>();

  // The settings window is built before this, and its button is the one that logs in and out.
  account.Add<LobbySettingLogoutButton>().m_ButtonText = root.Find("log out")->GetInChildren<Text>();

  AddStore(root);
  AddRewardWheel(root);
  AddScoreCard(root);
  AddLoginPanel(root);
  AddRewardPopup(root);
}

}  // namespace kelvor::scenes
