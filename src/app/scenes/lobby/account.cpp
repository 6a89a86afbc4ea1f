#include "app/configuration.h"
#include "app/scenes/lobby/lobby.h"
#include "lobby/chips/chip_system.h"
#include "lobby/menu/lobby_setting_logout_button.h"
#include "lobby/menu/lobby_windows.h"
#include "lobby/profile/kelvor_gold_profile.h"
#include "lobby/rewards/chip_rewards.h"
#include "lobby/rewards/owed_rewards.h"

namespace kelvor::scenes {
namespace {

using namespace KelvorExtras;

// The social network's slot comes first, and the default opponent last. The game's server has the others too.
void AddProfilePictures(KelvorGoldProfile& profile) {
  constexpr int kPortraitsOfEach = 8;
  const std::string server = Use<Configuration>().Resolve(Use<Configuration>().portraitsUrl);
  const auto add = [&](const std::string& name, bool served) {
    profile.profilePics.push_back(Art("avatars/" + name));
    profile.profilePicUrls.push_back(served ? server + name + ".png" : "");
  };
  add("default", false);
  for (int number = 1; number <= kPortraitsOfEach; ++number) {
    add("female_" + std::to_string(number), true);
    add("male_" + std::to_string(number), true);
  }
  add("computer", false);
}

}  // namespace

void AddPlayerAccount(Node& root) {
  Node& account = root.AddChild("account").Sized(0, 0);
  account.Add<IdentityAndSocial::LoginManager>();
  account.Add<ChipSystem>();
  AddProfilePictures(account.Add<KelvorGoldProfile>());
  account.Add<Reward500CoinsForFirstLogin>();
  account.Add<OwedRewards>();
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
