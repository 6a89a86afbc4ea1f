// KelvorGoldProfile: the name and picture under which the player is shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lobby/identity/login_manager.h"

namespace kelvor::KelvorExtras {

// Picture 0 is the social network's slot: it shows that account's picture and name in place of the saved
// ones.
class KelvorGoldProfile : public Component, public SingleInstance<KelvorGoldProfile> {
 public:
  // At least one. The last is also the default opponent's.
  std::vector<Sprite> profilePics;
  // Where other players fetch each of them, in the same order: empty for the social network's slot.
  std::vector<std::string> profilePicUrls;
  Event<Sprite> OnSyncProfilePic;
  Event<const std::string&> OnSyncProfileName;
  // The opponent of the single-player match. Both are reset when the profile starts.
  Sprite opponentPic;
  std::string opponentName = IdentityAndSocial::kDefaultOpponentName;

  int ClientPicIndex() const;
  void SetClientPicIndex(int value);
  Sprite ClientPic() const;
  // Where other players fetch ClientPic: the account's address in the social network's slot.
  std::string ClientPicUrl() const;
  std::string ClientName() const;
  void SetClientName(std::string value);

  // Shows someone else on the labels until the next LateSync. Nothing is stored.
  void Override(const std::string& name, const Sprite& sprite);
  void EditProfile();
  // Publishes name and picture again. The name that is shown becomes the saved one.
  void LateSync();
  void OnLoadLoginInfo(const IdentityAndSocial::LoginInfo&) { LateSync(); }

 private:
  void OnWake() override { BecomeInstance(); }
  void OnStart() override;

  int WithinPictures(int index) const;
  // The account, while its slot is chosen and its picture has arrived.
  std::optional<IdentityAndSocial::LoginInfo> ShownAccount() const;
};

}  // namespace kelvor::KelvorExtras
