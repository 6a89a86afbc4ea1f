// AvatarManager: a pool of faces and names for computer players, which hands none out twice.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/single_instance.h"
#include "platform/engine/scene/component.h"
#include "platform/graphics/picture.h"

namespace kelvor::DurvUI {

struct AvatarData {
  Sprite avatar;
  bool isMale = false;
};

struct AvatarProfile {
  std::string Name;
  Sprite Pic;
};

// A draw that meets an empty list gives nothing and uses nothing up.
class AvatarManager : public Component, public SingleInstance<AvatarManager> {
 public:
  std::vector<AvatarData> UIAvatarList;
  std::vector<std::string> maleNames;
  std::vector<std::string> femaleNames;

  // Uses up an avatar and a name of its gender.
  std::optional<AvatarProfile> GetAvatarProfile();
  // Uses up nothing.
  Sprite GetAvatarSprite() const;
  std::optional<std::string> GetAvatarName(bool isMale);
  // The player's own, while the backend profile is ready.
  static std::optional<AvatarProfile> GetUserSocialProfile();

 private:
  void OnWake() override { BecomeInstance(); }
};

}  // namespace kelvor::DurvUI
