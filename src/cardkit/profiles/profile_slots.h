// The entries of the lists from which seats get a place, a face and a name.
#pragma once

#include <string>

#include "platform/engine/scene/node.h"
#include "platform/graphics/picture.h"

namespace kelvor {

// Where a seat's score box stands.
enum class ProfileViewOptions { NONE, SIDE_BY_SIDE, TOP_DOWN };

struct UIProfileSlot {
  Ref<Node> slotPosition;
  ProfileViewOptions profileViewOption = ProfileViewOptions::NONE;
  bool ShowName = false;
  bool ShowScore = false;
  bool ShowProfilePic = false;

  Ref<Node> GetTransform() const { return slotPosition; }
  ProfileViewOptions GetViewOption() const { return profileViewOption; }
};

struct UIAvatarSlot {
  Sprite avatar;
  bool isMale = false;

  const Sprite& GetAvatarSprite() const { return avatar; }
  bool IsMale() const { return isMale; }
};

struct UINameSlot {
  std::string name;
  bool isMale = false;

  const std::string& GetName() const { return name; }
  bool IsMale() const { return isMale; }
};

// A dealt profile: indexes into the lists of avatars and names.
struct ProfileUI {
  int _avatarIndex = -1;
  int _nameIndex = -1;

  int GetAvatarIndex() const { return _avatarIndex; }
  int GetNameIndex() const { return _nameIndex; }
};

}  // namespace kelvor
